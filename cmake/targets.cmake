# The kinds of target the project is made of. A target's sources are the files of its folder.

# Lists the sources below `folder`. Of a `_posix` and `_win` pair only this system's twin is taken.
function(kovelmar_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "_posix(_test)?\\.(cpp|h)$")
    else()
        list(FILTER sources EXCLUDE REGEX "_win(_test)?\\.(cpp|h)$")
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A precompiled header that many targets share.
function(kovelmar_precompiled name)
    cmake_parse_arguments(arg "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/precompiled.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    list(TRANSFORM arg_HEADERS REPLACE ".+" "<\\0>")
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers
    algorithm array chrono functional map memory optional ranges set span variant vector
    QByteArray QDateTime QDir QFile QHash QObject QPointer QString QStringList QTimer QVariant)
set(widget_headers
    QAbstractTableModel QApplication QBoxLayout QCheckBox QComboBox QDialog QGridLayout QHeaderView QKeyEvent QLabel
    QLineEdit QPainter QPushButton QSpinBox QStyledItemDelegate QTableView)
kovelmar_precompiled(precompiled_core HEADERS ${core_headers} LINKS Qt6::Core)
kovelmar_precompiled(precompiled_widgets HEADERS ${core_headers} ${widget_headers} LINKS Qt6::Widgets)

function(kovelmar_use_precompiled target with_widgets)
    if(with_widgets)
        target_precompile_headers(${target} REUSE_FROM precompiled_widgets)
    else()
        target_precompile_headers(${target} REUSE_FROM precompiled_core)
    endif()
endfunction()

# The library `kovelmar_<name>` of the folder src/<name>. A main.cpp there belongs to a program instead.
function(kovelmar_library name)
    cmake_parse_arguments(arg "WIDGETS" "" "LINKS" ${ARGN})
    kovelmar_sources(sources "${PROJECT_SOURCE_DIR}/src/${name}")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(kovelmar_${name} STATIC ${sources})
    set_target_properties(kovelmar_${name} PROPERTIES AUTOMOC ON)
    # moc watches only the files it has seen, so make it look again whenever the folder is listed anew.
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/kovelmar_${name}_autogen/timestamp")
    target_include_directories(kovelmar_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(kovelmar_${name} PUBLIC Qt6::Core ${arg_LINKS})
    kovelmar_use_precompiled(kovelmar_${name} ${arg_WIDGETS})
endfunction()

# A program made of the current folder's sources.
function(kovelmar_program name)
    cmake_parse_arguments(arg "WIDGETS" "" "LINKS" ${ARGN})
    kovelmar_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tools")
    target_link_libraries(${name} PRIVATE Qt6::Core ${arg_LINKS})
    kovelmar_use_precompiled(${name} ${arg_WIDGETS})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(kovelmar_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS "*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()
