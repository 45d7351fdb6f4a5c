# The committed pinyin table is what tools/gen_pinyin_table.py writes from the
# Unihan file of this machine; run the script again when this fails.
execute_process(COMMAND ${PYTHON} ${ROOT}/tools/gen_pinyin_table.py --unihan ${UNIHAN} --output ${OUT}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gen_pinyin_table.py failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${ROOT}/src/Ostrand/Quennet/PinyinTable.cpp
                RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "src/Ostrand/Quennet/PinyinTable.cpp is not what tools/gen_pinyin_table.py generates")
endif()
