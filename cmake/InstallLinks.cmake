# Run by `cmake --install` after the files are in place (see Install.cmake):
# links the programs into bin/, writes the desktop entry with the program's
# full path and, on a real install whose rules folder udev does not read
# (a prefix other than /usr), links the udev rule into /etc/udev/rules.d when
# that folder can be written.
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

# udev reads /usr/lib/udev/rules.d and /etc/udev/rules.d only.
if(IS_ABSOLUTE "${NEXILO_UDEV_RULES_DIR}")
  set(rules "${NEXILO_UDEV_RULES_DIR}")
else()
  set(rules "${CMAKE_INSTALL_PREFIX}/${NEXILO_UDEV_RULES_DIR}")
endif()
if("$ENV{DESTDIR}" STREQUAL "" AND NOT rules MATCHES "^(/usr/lib|/lib|/etc)/udev/rules\\.d/?$")
  set(system_rule "/etc/udev/rules.d/60-nexilo.rules")
  execute_process(COMMAND test -w /etc/udev/rules.d RESULT_VARIABLE not_writable)
  if(not_writable EQUAL 0)
    file(REMOVE "${system_rule}")
    file(CREATE_LINK "${rules}/60-nexilo.rules" "${system_rule}" SYMBOLIC)
    nexilo_installed("${system_rule}")
  else()
    message(STATUS "udev does not read ${rules}: link 60-nexilo.rules into /etc/udev/rules.d as root "
                   "for access to the programming device")
  endif()
endif()
