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
  include(GoogleTest)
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
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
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
