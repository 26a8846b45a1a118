# The scripts that the functions below run at build and at test time.
set(NEXILO_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# A library made of every source below its folder, so that several people can
# add files to one subsystem without touching its build file. The folders
# named in EXCLUDE are left for the subsystem to add where they build.
function(nexilo_library name)
  cmake_parse_arguments(ARG "SHARED" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(ARG_SHARED)
    add_library(${name} SHARED ${srcs})
  else()
    add_library(${name} STATIC ${srcs})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# One test program per folder of tests/, made of every *_test.cpp there, run
# through CTest one case at a time, or in NEXILO_TEST_SHARDS parts when set
# (SHARD_FACTOR times as many for a program whose cases are long).
function(nexilo_test_dir name)
  cmake_parse_arguments(ARG "" "SHARD_FACTOR" "LIBS;SOURCES" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${srcs} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} nexilo_test_support)
  if(NEXILO_TEST_SHARDS GREATER 0)
    # A few processes a program: each starts the application and the
    # sanitizers once for many cases, which keeps the whole run short on a
    # small machine.
    if(NOT ARG_SHARD_FACTOR)
      set(ARG_SHARD_FACTOR 1)
    endif()
    math(EXPR shards "${NEXILO_TEST_SHARDS} * ${ARG_SHARD_FACTOR}")
    nexilo_test_shards(${name} ${shards} COMMAND ${name} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  else()
    nexilo_test_cases(${name} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
endfunction()

# Registers each case of the test program TARGET as a CTest entry of its own,
# PREFIX<Suite.Case>, run with ENVIRONMENT; FILTER, when given, narrows them (a
# gtest filter). The program lists its cases once built. As in the parts, the
# exit code alone tells the result, 77 a case that skipped: CTest's discovery
# of gtest cases would also read any "[  SKIPPED ]" in the output as a skip,
# a failing case's included.
function(nexilo_test_cases target)
  cmake_parse_arguments(ARG "" "PREFIX;FILTER" "ENVIRONMENT" ${ARGN})
  if(NOT ARG_FILTER)
    set(ARG_FILTER "*")
  endif()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}.${ARG_PREFIX}cases)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DFILTER=${ARG_FILTER} -DOUT=${base}.txt
            -P ${NEXILO_CMAKE_DIR}/ListaCasos.cmake
    BYPRODUCTS ${base}.txt VERBATIM)
  file(GENERATE OUTPUT ${base}.cmake CONTENT "set(TARGET [==[${target}]==])
set(PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(CASES [==[${base}.txt]==])
set(PREFIX [==[${ARG_PREFIX}]==])
set(WORKING_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(ENVIRONMENT [==[${ARG_ENVIRONMENT}]==])
include([==[${NEXILO_CMAKE_DIR}/RegistraCasos.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}.cmake)
endfunction()

# Registers COMMAND as SHARDS tests NAME.shard0, NAME.shard1, ..., each a
# process of its own that runs its part of the cases, with ENVIRONMENT set.
function(nexilo_test_shards name shards)
  cmake_parse_arguments(ARG "" "" "COMMAND;ENVIRONMENT" ${ARGN})
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${name}.shard${i} COMMAND ${ARG_COMMAND})
    # The test programs exit with 77 where a case skipped and none failed
    # (tests/support/Skips.h).
    set_tests_properties(${name}.shard${i} PROPERTIES ENVIRONMENT
      "${ARG_ENVIRONMENT};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}" SKIP_RETURN_CODE 77)
  endforeach()
endfunction()
