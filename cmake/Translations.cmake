# The program's texts in other languages. translations/tarnby_<lang>.ts are the sources
# translators edit (tarnby_en.ts holds English's plural forms only); the build compiles
# each into a .qm catalogue that the program carries as a resource under :/i18n
# (base/language names it, the application loads it at start).
#
#   cmake --build build --target update_translations   reads every text marked for
#                                                       translation in src/ into the .ts files
#
# lupdate and lrelease are the build machine's own (Debian's qt6-l10n-tools), also when
# cross-building: Qt for Windows has none.
set(TARNBY_LANGUAGES de ja es it pt_BR fr)
find_program(TARNBY_LUPDATE NAMES lupdate PATHS /usr/lib/qt6/bin ${QT_HOST_PATH}/lib/qt6/bin
             NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_program(TARNBY_LRELEASE NAMES lrelease PATHS /usr/lib/qt6/bin ${QT_HOST_PATH}/lib/qt6/bin
             NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TARNBY_LRELEASE)
    message(FATAL_ERROR "lrelease not found: install Debian's qt6-l10n-tools")
endif()

set(TARNBY_TS_DIR ${CMAKE_SOURCE_DIR}/translations)
set(TARNBY_QM_DIR ${CMAKE_BINARY_DIR}/i18n)
file(MAKE_DIRECTORY ${TARNBY_QM_DIR})
set(TARNBY_TS_FILES)
foreach(lang en ${TARNBY_LANGUAGES})
    list(APPEND TARNBY_TS_FILES ${TARNBY_TS_DIR}/tarnby_${lang}.ts)
endforeach()

# The C++ sources of every layer (the page's own texts have their own catalogues).
file(GLOB_RECURSE tarnby_translated_sources CONFIGURE_DEPENDS
     RELATIVE ${CMAKE_SOURCE_DIR}
     ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(JOIN tarnby_translated_sources "\n" tarnby_source_lines)
file(WRITE ${CMAKE_BINARY_DIR}/translated-sources.txt "${tarnby_source_lines}\n")

if(TARNBY_LUPDATE)
    set(lupdate_options -locations relative -no-ui-lines)
    set(language_ts_files ${TARNBY_TS_FILES})
    list(REMOVE_AT language_ts_files 0)
    add_custom_target(update_translations
        COMMAND ${TARNBY_LUPDATE} ${lupdate_options} @${CMAKE_BINARY_DIR}/translated-sources.txt
                -ts ${language_ts_files}
        # English needs no translation, only its plural forms ("1 message", "3 messages").
        COMMAND ${TARNBY_LUPDATE} ${lupdate_options} -pluralonly
                @${CMAKE_BINARY_DIR}/translated-sources.txt -ts ${TARNBY_TS_DIR}/tarnby_en.ts
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMENT "Reading the marked texts of src/ into translations/*.ts"
        VERBATIM)
endif()

# The compiled catalogues, one for each .ts file.
set(TARNBY_QM_FILES)
foreach(ts ${TARNBY_TS_FILES})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${TARNBY_QM_DIR}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${TARNBY_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        VERBATIM)
    list(APPEND TARNBY_QM_FILES ${qm})
endforeach()
add_custom_target(tarnby_translations DEPENDS ${TARNBY_QM_FILES})

# Builds catalogues into `target` under :/i18n: the program's (the default) or others
# given as .qm files (a test's own).
function(tarnby_add_catalogues target)
    set(files ${ARGN})
    set(base ${CMAKE_CURRENT_BINARY_DIR})
    if(NOT files)
        set(files ${TARNBY_QM_FILES})
        set(base ${TARNBY_QM_DIR})
        add_dependencies(${target} tarnby_translations)
    endif()
    qt_add_resources(${target} ${target}_catalogues PREFIX /i18n BASE ${base} FILES ${files})
endfunction()
