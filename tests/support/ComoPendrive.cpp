#include "tests/support/ComoPendrive.h"

#include <cerrno>
#include <cstddef>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

#if defined(__x86_64__)
constexpr unsigned kArquitetura = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArquitetura = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned kArquitetura = 0;
#endif

// The low word of a call's argument (little-endian).
constexpr unsigned Argumento(int k) {
  return static_cast<unsigned>(offsetof(seccomp_data, args) + static_cast<std::size_t>(k) * sizeof(__u64));
}

// A jump to the next instruction, in place of a call this machine lacks.
constexpr sock_filter kNada = BPF_JUMP(BPF_JMP | BPF_JA, 0, 0, 0);

}  // namespace

bool ComoPendrive() {
  if (kArquitetura == 0) return false;
  // open(path, flags) holds the flags in its second argument, openat(dir,
  // path, flags) in its third; renameat2(dir, old, dir, new, flags) in its
  // fifth.
  sock_filter filtro[] = {
      /*  0 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      /*  1 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArquitetura, 1, 0),
      /*  2 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      /*  3 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      /*  4 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 16, 0),
#ifdef __NR_link
      /*  5 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 15, 0),
#else
      /*  5 */ kNada,
#endif
      /*  6 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 10, 0),
      /*  7 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 4, 0),
#ifdef __NR_open
      /*  8 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_open, 1, 0),
#else
      /*  8 */ kNada,
#endif
      /*  9 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      /* 10 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, Argumento(1)),
      /* 11 */ BPF_JUMP(BPF_JMP | BPF_JA, 1, 0, 0),
      /* 12 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, Argumento(2)),
      /* 13 */ BPF_STMT(BPF_ALU | BPF_AND | BPF_K, O_TMPFILE),
      /* 14 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, O_TMPFILE, 0, 1),
      /* 15 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
      /* 16 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      // A rename with flags (a rename that must not replace) is one the
      // file system does not know; a plain one goes through.
      /* 17 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, Argumento(4)),
      /* 18 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 0, 1),
      /* 19 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      /* 20 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EINVAL & SECCOMP_RET_DATA)),
      /* 21 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
  };
  sock_fprog programa{static_cast<unsigned short>(sizeof filtro / sizeof filtro[0]), filtro};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  return syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &programa) == 0;
}
