# Widget controls must not depend on the table framework, and the row model
# must stay free of widget code (it runs on feeder threads).
set(failures "")
file(GLOB controls ${SRC}/Vantrel/*.h ${SRC}/Vantrel/*.cpp)
foreach(f ${controls})
  get_filename_component(name ${f} NAME_WE)
  # The concrete tables beside the controls may use the framework.
  if(name MATCHES "^(CBaseNormalTable|CBaseHighPerformanceTable|CHpfTree)")
    continue()
  endif()
  file(STRINGS ${f} hits REGEX "#include[ \t]+[\"<]BaseTable/")
  if(hits)
    list(APPEND failures "${f}: includes the table framework")
  endif()
endforeach()
file(GLOB model ${SRC}/Vantrel/BaseTable/IBaseHighPerformanceTableModel.* ${SRC}/Vantrel/BaseTable/IBaseHpfTableData.*)
# The model calls the typed getters of the cell-delegate interface, so its
# source may include that one header; the header itself must then stay free of
# widget includes (it only forward-declares the painting and widget types).
foreach(f ${model})
  file(STRINGS ${f} hits REGEX "#include[ \t]+[\"<](Q[A-Z][A-Za-z]*Widget|QWidget|QPainter|C[A-Za-z]*Widget)")
  list(FILTER hits EXCLUDE REGEX "#include[ \t]+[\"<]CBaseTableColumnWidgetDelegate\\.h[\">]")
  if(hits)
    list(APPEND failures "${f}: the row model includes widget code")
  endif()
endforeach()
set(delegate_header ${SRC}/Vantrel/BaseTable/CBaseTableColumnWidgetDelegate.h)
if(EXISTS ${delegate_header})
  file(STRINGS ${delegate_header} hits REGEX "#include[ \t]+[\"<](Q[A-Z][A-Za-z]*Widget|QWidget|QPainter|QMouseEvent|QEvent|C[A-Za-z]*Widget)")
  if(hits)
    list(APPEND failures "${delegate_header}: the delegate interface includes widget code the row model would inherit")
  endif()
endif()
# Every widget header includes the event-widget template, so it carries no
# widget class but QWidget (each instance is declared beside its class).
file(STRINGS ${SRC}/Vantrel/CEventWidgetT.h hits REGEX "#include[ \t]+[\"<]")
list(FILTER hits EXCLUDE REGEX "<(QPointer|QWidget|boost/function\\.hpp)>|\"(CEventDeliverer|VantrelExport)\\.h\"")
if(hits)
  list(APPEND failures "${SRC}/Vantrel/CEventWidgetT.h: includes ${hits}")
endif()
if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
