# How floors and test programs are declared. A target takes every source of its folder and the folders below.

function(qx_add_folders)
    foreach(folder IN LISTS ARGN)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
            add_subdirectory("${folder}")
        endif()
    endforeach()
endfunction()

# qx_glob_sources(<variable> [<folder>...]): the sources of the folders, by default of the current one.
function(qx_glob_sources variable)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders .)
    endif()
    set(all)
    foreach(folder IN LISTS folders)
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        string(REGEX REPLACE "/$" "" folder "${folder}")
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
        list(APPEND all ${found})
    endforeach()
    set(${variable} ${all} PARENT_SCOPE)
endfunction()

# qx_add_precompiled_headers(<target> <header>...): a target from which others reuse the precompiled headers.
function(qx_add_precompiled_headers target)
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp" CONTENT "")
    add_library(${target} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

set(QX_STD_HEADERS <algorithm> <array> <charconv> <chrono> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <span> <string> <string_view> <unordered_map> <variant> <vector>)
set(QX_QT_HEADERS <QApplication> <QKeyEvent> <QMetaProperty> <QPainter> <QPointer> <QStyleOption> <QTimer> <QWidget>)

qx_add_precompiled_headers(qx_pch_std ${QX_STD_HEADERS})
qx_add_precompiled_headers(qx_pch_qt ${QX_STD_HEADERS} ${QX_QT_HEADERS})
target_link_libraries(qx_pch_qt PRIVATE Qt6::Widgets)

# Left alone, moc would not run again for a new header, or for one that has only now got a Q_OBJECT.
function(qx_enable_moc target)
    get_target_property(sources ${target} SOURCES)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_TARGET_DEPENDS "${sources}")
endfunction()

# qx_add_floor(<target> [OBJECT] [WIDGETS] [FOLDERS <folder>...] [STANDS_ON <target>...])
# A static library, or with OBJECT a piece of a shared one. WIDGETS is for floors with controls or windows.
function(qx_add_floor target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OBJECT;WIDGETS" "" "FOLDERS;STANDS_ON")
    qx_glob_sources(sources ${arg_FOLDERS})
    if(arg_OBJECT)
        add_library(${target} OBJECT ${sources})
    else()
        add_library(${target} STATIC ${sources})
        set_property(GLOBAL APPEND PROPERTY QX_STATIC_FLOORS ${target})
    endif()
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${arg_STANDS_ON})
    if(arg_WIDGETS)
        qx_enable_moc(${target})
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        target_precompile_headers(${target} REUSE_FROM qx_pch_qt)
    else()
        target_precompile_headers(${target} REUSE_FROM qx_pch_std)
    endif()
endfunction()

# qx_add_tests(<target> [FOLDERS <folder>...] [LINKS <target>...])
# A test program. CTest runs each case in a process of its own and labels it with the program's name.
function(qx_add_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINKS")
    qx_glob_sources(sources ${arg_FOLDERS})
    add_executable(${target} ${sources})
    qx_enable_moc(${target})
    target_link_libraries(${target} PRIVATE qx_test_main ${arg_LINKS})
    target_precompile_headers(${target} REUSE_FROM qx_pch_tests)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${target})
endfunction()
