# The event-widget template is built once, in the shared library: every one of
# its sixteen instances is exported from there, and no program linking the
# library carries a copy of its own (two copies would mean two vtables and two
# type identities for one widget class).
set(instances QWidget QDialog QMainWindow QPushButton QRadioButton QLineEdit QComboBox
              QSpinBox QDoubleSpinBox QTextEdit QScrollBar QGroupBox QListWidget
              QTreeWidget QProgressBar QSplitter)
set(failures "")
execute_process(COMMAND ${NM} -DC --defined-only ${LIB} OUTPUT_VARIABLE exported RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIB}")
endif()
foreach(q ${instances})
  foreach(symbol "vtable for UW::CEventWidgetT<${q}>"
                 "UW::CEventWidgetT<${q}>::CEventWidgetT(QWidget*, QFlags<Qt::WindowType>)"
                 "UW::CEventWidgetT<${q}>::~CEventWidgetT()")
    string(FIND "${exported}" "${symbol}" at)
    if(at EQUAL -1)
      list(APPEND failures "${LIB}: does not export ${symbol}")
    endif()
  endforeach()
endforeach()
string(REPLACE "|" ";" users "${USERS}")
foreach(user ${users})
  execute_process(COMMAND ${NM} -C --defined-only ${user} OUTPUT_VARIABLE defined RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${user}")
  endif()
  string(REGEX MATCH "(vtable|typeinfo) for UW::CEventWidgetT<Q[A-Za-z]+>" copy "${defined}")
  if(NOT copy)
    string(REGEX MATCH "UW::CEventWidgetT<Q[A-Za-z]+>::~?CEventWidgetT\\(" copy "${defined}")
  endif()
  if(copy)
    list(APPEND failures "${user}: carries its own ${copy}")
  endif()
endforeach()
if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
