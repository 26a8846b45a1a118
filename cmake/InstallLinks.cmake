# Run by `cmake --install` after the files are in place (see Install.cmake):
# links the programs into bin/, writes the desktop entry with the program's
# full path and, on a real install whose rules folder udev does not read
# (a prefix other than /usr), copies the udev rule into /etc/udev/rules.d when
# that folder can be written, and else says how.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# The manifest names files without the staging folder, as for every other file.
function(nexilo_installed path)
  message(STATUS "Installing: ${path}")
  string(LENGTH "$ENV{DESTDIR}" staging)
  string(SUBSTRING "${path}" ${staging} -1 listed)
  set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${listed}" PARENT_SCOPE)
endfunction()

# bin/ -> the programs folder, as a relative link so that the tree can move.
file(RELATIVE_PATH to_programs "/prefix/${NEXILO_BINDIR}" "/prefix/${NEXILO_PROGRAM_DIR}")
file(MAKE_DIRECTORY "${root}/${NEXILO_BINDIR}")
foreach(program ${NEXILO_PROGRAMS})
  set(link "${root}/${NEXILO_BINDIR}/${program}")
  file(REMOVE "${link}")
  file(CREATE_LINK "${to_programs}/${program}" "${link}" SYMBOLIC)
  nexilo_installed("${link}")
endforeach()

# The entry starts the program by its full path, so that a prefix outside the
# PATH works too.
set(program "${CMAKE_INSTALL_PREFIX}/${NEXILO_BINDIR}/NexiloEditor")
if(program MATCHES " ")
  set(program "\"${program}\"")
endif()
file(READ "${NEXILO_DESKTOP_ENTRY}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=${program}" entry "${entry}")
set(entry_file "${root}/${NEXILO_DATADIR}/applications/nexilo-editor.desktop")
file(WRITE "${entry_file}" "${entry}")
nexilo_installed("${entry_file}")

# udev reads /usr/lib/udev/rules.d and /etc/udev/rules.d only. A rule there is
# run by root, so it is a copy of its own, never a link into a prefix that a
# user may own: whoever could change the rule could have root run anything.
if(IS_ABSOLUTE "${NEXILO_UDEV_RULES_DIR}")
  set(rules "${NEXILO_UDEV_RULES_DIR}")
else()
  set(rules "${CMAKE_INSTALL_PREFIX}/${NEXILO_UDEV_RULES_DIR}")
endif()
if(NOT DEFINED NEXILO_SYSTEM_RULES_DIR)
  set(NEXILO_SYSTEM_RULES_DIR "/etc/udev/rules.d")
endif()
if("$ENV{DESTDIR}" STREQUAL "" AND NOT rules MATCHES "^(/usr/lib|/lib|/etc)/udev/rules\\.d/?$")
  set(system_rule "${NEXILO_SYSTEM_RULES_DIR}/60-nexilo.rules")
  execute_process(COMMAND test -w "${NEXILO_SYSTEM_RULES_DIR}" RESULT_VARIABLE not_writable)
  if(not_writable EQUAL 0)
    # Removed first: a link left there by an older install is replaced, not
    # written through.
    file(REMOVE "${system_rule}")
    file(COPY_FILE "${NEXILO_UDEV_RULE}" "${system_rule}")
    file(CHMOD "${system_rule}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    nexilo_installed("${system_rule}")
  else()
    message(STATUS "udev does not read ${rules}: for access to the programming device, run\n"
                   "  sudo install -m 644 \"${rules}/60-nexilo.rules\" ${NEXILO_SYSTEM_RULES_DIR}/")
  endif()
endif()
