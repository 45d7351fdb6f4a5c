cmake_minimum_required(VERSION 3.16)
# Rules of the layering that the include roots cannot enforce on their own.
# Headers are included by bare name, so a header's folder is looked up by its
# name among the table framework's folders.
set(failures "")
set(BT ${SRC}/Vantrel/BaseTable)

# Which folders of the table framework each one may include from, besides
# itself and the layers below the framework. Lower folders first.
set(allowed_Common    "")
set(allowed_HpfModel  "")
set(allowed_Delegates "Common;HpfModel")
set(allowed_Header    "Common")
set(allowed_Filters   "Common;HpfModel")
set(allowed_Settings  "Common;Header")
set(allowed_Panel     "Common;Delegates;Header")
set(allowed_Frame     "Common;HpfModel;Delegates;Header;Filters;Settings;Panel")
set(allowed_Normal    "Common;HpfModel;Delegates;Header;Panel;Frame")
set(allowed_Hpf       "Common;HpfModel;Delegates;Header;Panel;Frame")
# Single includes against the order, each for a reason:
# - the row model sorts and filters by the typed getters of the delegate
#   interface (whose header stays free of widget code, checked below);
# - the panels' default cell painter hands a normal cell to its own draw.
set(exceptions
  "HpfModel/[^/]*\\.cpp:CBaseTableColumnWidgetDelegate\\.h"
  "Panel/CBaseTableCellPainter\\.cpp:CBaseNormalTablePanelCell\\.h")

file(GLOB folders RELATIVE ${BT} ${BT}/*)
set(known "")
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${BT}/${folder})
    list(APPEND failures "${BT}/${folder}: a file outside the folders of concern")
    continue()
  endif()
  if(NOT DEFINED allowed_${folder})
    list(APPEND failures "${BT}/${folder}: a folder without include rules")
    continue()
  endif()
  list(APPEND known ${folder})
  file(GLOB headers RELATIVE ${BT}/${folder} ${BT}/${folder}/*.h)
  foreach(h ${headers})
    set(folder_of_${h} ${folder})
  endforeach()
endforeach()

# Within the framework: each include of a framework header against the rules.
foreach(folder ${known})
  file(GLOB sources ${BT}/${folder}/*.h ${BT}/${folder}/*.cpp)
  foreach(f ${sources})
    file(STRINGS ${f} includes REGEX "^#include[ \t]+\"[^\"]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include[ \t]+\"([^\"]+)\".*" "\\1" name "${line}")
      if(NOT DEFINED folder_of_${name})
        continue()
      endif()
      set(target ${folder_of_${name}})
      if(target STREQUAL folder OR target IN_LIST allowed_${folder})
        continue()
      endif()
      file(RELATIVE_PATH rel ${BT} ${f})
      set(excused FALSE)
      foreach(e ${exceptions})
        if("${rel}:${name}" MATCHES "^${e}$")
          set(excused TRUE)
        endif()
      endforeach()
      if(NOT excused)
        list(APPEND failures "${f}: ${folder}/ may not include ${target}/${name}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Widget controls do not depend on the table framework; the concrete tables
# beside them are built on it.
file(GLOB controls ${SRC}/Vantrel/*.h ${SRC}/Vantrel/*.cpp)
foreach(f ${controls})
  get_filename_component(base ${f} NAME_WE)
  if(base MATCHES "^(CBaseNormalTable|CBaseHighPerformanceTable|CHpfTree)")
    continue()
  endif()
  file(STRINGS ${f} includes REGEX "^#include[ \t]+\"[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include[ \t]+\"([^\"]+)\".*" "\\1" name "${line}")
    if(DEFINED folder_of_${name} OR name MATCHES "^BaseTable/")
      list(APPEND failures "${f}: a control includes the table framework (${name})")
    endif()
  endforeach()
endforeach()

# The row model runs on feeder threads and includes no widget code. Its
# one include of the delegate interface is allowed above; that header must
# then stay free of widget includes (it forward-declares the painting and
# widget types).
file(GLOB model ${BT}/HpfModel/*)
foreach(f ${model})
  file(STRINGS ${f} hits REGEX "#include[ \t]+[\"<](Q[A-Z][A-Za-z]*Widget|QWidget|QPainter|C[A-Za-z]*Widget)")
  list(FILTER hits EXCLUDE REGEX "#include[ \t]+[\"<]CBaseTableColumnWidgetDelegate\\.h[\">]")
  if(hits)
    list(APPEND failures "${f}: the row model includes widget code")
  endif()
endforeach()
set(delegate_header ${BT}/Delegates/CBaseTableColumnWidgetDelegate.h)
if(EXISTS ${delegate_header})
  file(STRINGS ${delegate_header} hits REGEX "#include[ \t]+[\"<](Q[A-Z][A-Za-z]*Widget|QWidget|QPainter|QMouseEvent|QEvent|C[A-Za-z]*Widget)")
  file(STRINGS ${delegate_header} framework REGEX "^#include[ \t]+\"[^\"]+\"")
  foreach(line ${framework})
    string(REGEX REPLACE "^#include[ \t]+\"([^\"]+)\".*" "\\1" name "${line}")
    if(DEFINED folder_of_${name})
      list(APPEND hits "${name}")
    endif()
  endforeach()
  if(hits)
    list(APPEND failures "${delegate_header}: the delegate interface includes code the row model would inherit: ${hits}")
  endif()
else()
  list(APPEND failures "${delegate_header}: missing")
endif()

# Every widget header includes the event-widget template, so it carries no
# widget class but QWidget (each instance is declared beside its class).
file(STRINGS ${SRC}/Vantrel/CEventWidgetT.h hits REGEX "#include[ \t]+[\"<]")
list(FILTER hits EXCLUDE REGEX "<(QPointer|QWidget|boost/function\\.hpp)>|\"(CEventDeliverer|VantrelExport)\\.h\"")
if(hits)
  list(APPEND failures "${SRC}/Vantrel/CEventWidgetT.h: includes ${hits}")
endif()

# Headers ending in _p.h are the library's own and are not installed, so no
# installed header may include one.
file(GLOB_RECURSE headers ${SRC}/*.h)
foreach(f ${headers})
  if(f MATCHES "_p\\.h$")
    continue()
  endif()
  file(STRINGS ${f} hits REGEX "#include[ \t]+[\"<][^\">]*_p\\.h[\">]")
  if(hits)
    list(APPEND failures "${f}: a public header includes an internal one: ${hits}")
  endif()
endforeach()

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
