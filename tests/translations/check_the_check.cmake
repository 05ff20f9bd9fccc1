# The translations check run over a fixture (tests/data/translations): it must
# fail, naming the text new in the sources, the text gone from them and the
# text not translated, and pass over what is complete.
#   cmake -DCHECK=... -DLUPDATE=... -DDATA=... -DWORK=... -P check_the_check.cmake
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/fixture.lst "${DATA}/fixture.cpp\n")
execute_process(COMMAND ${CHECK} --lupdate=${LUPDATE} --list=${WORK}/fixture.lst --option=-locations --option=none
    ${DATA}/fixture_de.ts ${DATA}/fixture_fr.ts
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(result EQUAL 77)
  message("lupdate is not installed")
  return()
endif()
if(NOT result EQUAL 1)
  message(FATAL_ERROR "the check answered ${result}, not 1")
endif()
foreach(expected
    "fixture_de.ts is out of step with the sources:\n  in the sources, not in the file (1):\n    Fixture: \"Hello\"\n  in the file, no longer in the sources (1):\n    Fixture: \"Goodbye\"\n"
    "fixture_fr.ts is out of step with the sources:\n  not translated yet (1):\n    Fixture: \"Kept\"\n"
    "cmake --build build --target update_translations")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check does not say:\n${expected}")
  endif()
endforeach()
