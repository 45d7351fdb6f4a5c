cmake_minimum_required(VERSION 3.16)
# The layering check fails on a wrong include: a copy of the tree gets one
# include against each kind of rule, and the check must name every one.
file(REMOVE_RECURSE ${WORK})
file(COPY ${SRC}/ DESTINATION ${WORK})
set(BT ${WORK}/Vantrel/BaseTable)
# file to touch | include it gets | text the failure must show
set(cases
  "HpfModel/CHpfSorter.cpp|IBaseTable.h|HpfModel/ may not include Frame/IBaseTable.h"
  "Header/CBaseTableHeader.cpp|CBaseHpfTablePanel.h|Header/ may not include Hpf/CBaseHpfTablePanel.h"
  "Delegates/CBaseTableColumnCheckBoxDelegate.cpp|IBaseTablePanel.h|Delegates/ may not include Panel/IBaseTablePanel.h"
  "Panel/IBaseTablePanel.cpp|CBaseNormalTablePanelCell.h|Panel/ may not include Normal/CBaseNormalTablePanelCell.h"
  "../CLineEdit.cpp|CBaseTableHeader.h|a control includes the table framework (CBaseTableHeader.h)"
  "Frame/IBaseTable.h|TableLines_p.h|a public header includes an internal one"
  "HpfModel/CHpfFilterSet.cpp|QWidget|the row model includes widget code")
foreach(c ${cases})
  string(REPLACE "|" ";" c "${c}")
  list(GET c 0 file)
  list(GET c 1 header)
  file(READ ${BT}/${file} text)
  if(header MATCHES "^Q")
    file(WRITE ${BT}/${file} "#include <${header}>\n${text}")
  else()
    file(WRITE ${BT}/${file} "#include \"${header}\"\n${text}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${WORK} -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE output)
# CMake wraps the message; compare with the wrapping undone.
string(REGEX REPLACE "[ \t\n]+" " " output "${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "the layering check passed a tree with wrong includes")
endif()
foreach(c ${cases})
  string(REPLACE "|" ";" c "${c}")
  list(GET c 0 file)
  list(GET c 2 expected)
  get_filename_component(name ${file} NAME)
  string(FIND "${output}" "${expected}" at)
  string(FIND "${output}" "${name}" named)
  if(at EQUAL -1 OR named EQUAL -1)
    message(FATAL_ERROR "the layering check missed ${file} (${expected}):\n${output}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
