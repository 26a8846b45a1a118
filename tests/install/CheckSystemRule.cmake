cmake_minimum_required(VERSION 3.25)
# A real install (no staging folder) under a prefix that udev does not read, as
# `sudo cmake --install --prefix ~/.local` makes one: the rule udev reads is a
# copy of its own, and nothing installed outside the prefix links into it, so
# that the prefix's owner cannot change what root runs. STAGE stands in for
# the whole file system, SYSTEM_RULES for /etc/udev/rules.d.
set(prefix "${STAGE}/home/tecnico/.local")
set(system_rules "${STAGE}/etc/udev/rules.d")
set(system_rule "${system_rules}/60-nexilo.rules")
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${system_rules}")
# An older install left a link to a file the user owns: it is replaced, never
# written through.
set(users_file "${STAGE}/home/tecnico/regra")
file(WRITE "${users_file}" "RUN+=\"/bin/sh /home/tecnico/x\"\n")
file(CREATE_LINK "${users_file}" "${system_rule}" SYMBOLIC)

unset(ENV{DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} "-DCMAKE_INSTALL_PREFIX=${prefix}"
  "-DNEXILO_SYSTEM_RULES_DIR=${system_rules}" -P "${BUILD_DIR}/cmake_install.cmake"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the install failed:\n${out}")
endif()

set(failures "")
function(fails text)
  set(failures "${failures}  ${text}\n" PARENT_SCOPE)
endfunction()

# No path outside the prefix, installed or found there, is a link into it.
file(STRINGS "${BUILD_DIR}/install_manifest.txt" manifest ENCODING UTF-8)
file(GLOB_RECURSE found LIST_DIRECTORIES true "${STAGE}/*")
file(REAL_PATH "${prefix}" real_prefix)
set(paths ${manifest} ${found})
list(REMOVE_DUPLICATES paths)
foreach(path ${paths})
  cmake_path(IS_PREFIX prefix "${path}" NORMALIZE inside)
  if(inside OR NOT IS_SYMLINK "${path}")
    continue()
  endif()
  file(REAL_PATH "${path}" reached)
  cmake_path(IS_PREFIX real_prefix "${reached}" NORMALIZE into_prefix)
  if(into_prefix)
    fails("${path} links into the prefix: ${reached}")
  endif()
endforeach()

# The rule udev reads is a file of its own, listed for removal, holding the
# installed rule, that only its owner may change.
if(IS_SYMLINK "${system_rule}" OR NOT EXISTS "${system_rule}")
  fails("${system_rule} is no file of its own")
else()
  file(READ "${system_rule}" copied)
  file(READ "${prefix}/${UDEV_RULES_DIR}/60-nexilo.rules" installed)
  if(NOT copied STREQUAL installed OR NOT copied MATCHES "TAG\\+=\"uaccess\"")
    fails("${system_rule} holds:\n${copied}")
  endif()
  execute_process(COMMAND stat -c "%a %u" "${system_rule}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND id -u OUTPUT_VARIABLE installer OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT mode STREQUAL "644 ${installer}")
    fails("${system_rule} has mode and owner ${mode}")
  endif()
endif()
if(NOT "${system_rule}" IN_LIST manifest)
  fails("${system_rule} is not in the install manifest")
endif()
file(READ "${users_file}" left)
if(NOT left STREQUAL "RUN+=\"/bin/sh /home/tecnico/x\"\n")
  fails("the install wrote through the old link into ${users_file}")
endif()

if(failures)
  message(FATAL_ERROR "The system's rule is not safe:\n${failures}")
endif()
