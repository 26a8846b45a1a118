# Read by CTest: one entry for each case that the test program's build
# listed in CASES (cmake/ListaCasos.cmake), named PREFIX<Suite.Case>, run in
# WORKING_DIR with ENVIRONMENT. Only the exit code is read: 77 is a case
# that skipped (tests/support/Skips.h). What a case prints is not: a case
# that fails while it shows another program's "[  SKIPPED ]" stays failed.
if(NOT EXISTS "${CASES}")
  add_test("${PREFIX}${TARGET}_NOT_BUILT" "${TARGET}_NOT_BUILT")
  return()
endif()
file(STRINGS "${CASES}" casos)
foreach(caso IN LISTS casos)
  add_test("${PREFIX}${caso}" "${PROGRAM}" "--gtest_filter=${caso}" --gtest_also_run_disabled_tests)
  set_tests_properties("${PREFIX}${caso}" PROPERTIES
    SKIP_RETURN_CODE 77 WORKING_DIRECTORY "${WORKING_DIR}" ENVIRONMENT "${ENVIRONMENT}")
  # A case named DISABLED_ runs only where another case starts it by name.
  if(caso MATCHES "(^|\\.)DISABLED_")
    set_tests_properties("${PREFIX}${caso}" PROPERTIES DISABLED TRUE)
  endif()
endforeach()
