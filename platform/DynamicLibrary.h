#pragma once
#include <string>

namespace platform {

// A shared library loaded by name at run time, its functions bound by name.
// A bare name is looked for in the program's own folder first and then where
// the system keeps its libraries, never in the current folder.
class DynamicLibrary {
public:
  DynamicLibrary() = default;
  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  bool load(const std::string& name);
  // Takes the library of that name (its file name or its soname) only where
  // the process has loaded it already: loads nothing, and never another copy.
  bool attach(const std::string& name);
  void unload();
  bool isLoaded() const { return handle_ != nullptr; }
  // nullptr when the library is not loaded or lacks the name.
  void* symbol(const char* name) const;
  // The name in one of the library's symbol versions; nullptr also where the
  // library has the name in other versions only.
  void* symbol(const char* name, const char* version) const;
  // The system's text of the last failure to load the library or to find a name in it.
  const std::string& errorText() const { return error_; }

  template <typename F>
  bool bind(F& fn, const char* name) const {
    fn = reinterpret_cast<F>(symbol(name));
    return fn != nullptr;
  }
  template <typename F>
  bool bind(F& fn, const char* name, const char* version) const {
    fn = reinterpret_cast<F>(symbol(name, version));
    return fn != nullptr;
  }

private:
  bool open(const std::string& name, int mode);
  void* found(void* address, const char* name) const;

  void* handle_ = nullptr;
  mutable std::string error_;
};

// The folder of the running program, ending in '/'.
std::string programFolder();

}  // namespace platform
