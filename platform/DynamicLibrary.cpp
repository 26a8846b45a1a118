#include "platform/DynamicLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

namespace platform {

DynamicLibrary::~DynamicLibrary() { unload(); }

bool DynamicLibrary::load(const std::string& name) {
  unload();
  error_.clear();
  const bool bare = name.find('/') == std::string::npos;
  if (bare) {
    const std::string local = programFolder() + name;
    // A program folder this user may not look into holds nothing for it:
    // the system's folders are next, and nothing is thrown.
    std::error_code unreadable;
    if (std::filesystem::exists(local, unreadable)) handle_ = dlopen(local.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  // A bare name given to dlopen is searched only in the system's folders.
  return handle_ != nullptr || open(name, RTLD_NOW | RTLD_LOCAL);
}

bool DynamicLibrary::attach(const std::string& name) {
  unload();
  error_.clear();
  return open(name, RTLD_NOW | RTLD_NOLOAD);
}

bool DynamicLibrary::open(const std::string& name, int mode) {
  handle_ = dlopen(name.c_str(), mode);
  if (!handle_) {
    const char* e = dlerror();
    error_ = e ? e : name + ": not loaded";
  }
  return handle_ != nullptr;
}

void DynamicLibrary::unload() {
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
}

void* DynamicLibrary::symbol(const char* name) const {
  if (!handle_) return nullptr;
  dlerror();
  return found(dlsym(handle_, name), name);
}

void* DynamicLibrary::symbol(const char* name, const char* version) const {
  if (!handle_) return nullptr;
  dlerror();
  return found(dlvsym(handle_, name, version), name);
}

void* DynamicLibrary::found(void* address, const char* name) const {
  if (!address) {
    const char* e = dlerror();
    error_ = e ? e : std::string(name) + ": not found";
  }
  return address;
}

std::string programFolder() {
  char buf[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  std::string path(buf, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace platform
