# Runs one fuzzer for SECONDS on a fresh copy of its corpus; a crash fails the test and leaves its input in WORK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus")
file(GLOB seeds "${CORPUS}/*")
file(COPY ${seeds} DESTINATION "${WORK}/corpus")
execute_process(COMMAND "${FUZZER}" -max_total_time=${SECONDS} -print_final_stats=1 -timeout=10
        -artifact_prefix=${WORK}/ "${WORK}/corpus"
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" executions "${err}")
message(STATUS "${FUZZER}: ${executions} in ${SECONDS} s")
if(failed)
    message(FATAL_ERROR "the fuzzer found a failing input (kept in ${WORK}):\n${err}")
endif()
