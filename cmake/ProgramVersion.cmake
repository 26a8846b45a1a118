# Writes the header of the program version: the project's version, followed by
# the commit the sources were built from when they are a git working copy of
# their own (a source archive has none). Run at every build; the header is
# rewritten only when its text changes, so an unchanged version rebuilds nothing.
# In: SOURCE_DIR, OUTPUT, VERSION.
set(text "${VERSION}")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --show-toplevel
    OUTPUT_VARIABLE top RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(rc EQUAL 0)
    # An archive unpacked inside some other working copy takes no commit of it.
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" sources)
    if(top STREQUAL sources)
      execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=10 HEAD
        OUTPUT_VARIABLE commit RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(rc EQUAL 0 AND commit MATCHES "^[0-9a-f]+$")
        set(text "${VERSION} (${commit})")
      endif()
    endif()
  endif()
endif()
set(content "// Written by the build (cmake/ProgramVersion.cmake).\n#define NEXILO_PROGRAM_VERSION \"${text}\"\n")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL content)
  file(WRITE "${OUTPUT}" "${content}")
endif()
