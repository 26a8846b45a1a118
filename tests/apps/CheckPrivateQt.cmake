# Fails where a program or library names Qt's private interface among the
# symbols the loader must bind (objdump's "*UND*" rows): a Qt of another
# version would end the program at that call, or at its start.
string(REPLACE ":" ";" files "${FILES}")
foreach(file ${files})
  execute_process(COMMAND ${OBJDUMP} -T ${file} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -T ${file} failed: ${result}")
  endif()
  string(REGEX MATCHALL "[^\n]*\\*UND\\*[^\n]*Qt_[0-9]+_PRIVATE_API[^\n]*" private "${symbols}")
  if(private)
    list(JOIN private "\n" rows)
    message(FATAL_ERROR "${file} binds Qt's private interface when loaded:\n${rows}")
  endif()
  message(STATUS "${file}: no binding of Qt's private interface")
endforeach()
