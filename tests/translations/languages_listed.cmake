# The languages the build lists (ZELK_LANGUAGES) are the ones translated: a translation file
# left off the list is never built in, and a language listed without one has nothing to show.
# Each listed language has Qt's own catalogue too, or Qt's texts (context menus, message box
# buttons, the layout direction) stay in English around Zelk's. Each translation file says its
# own language, the one its name gives.
#
# Usage: cmake -DLANGUAGES=ar,bg,... -DTS_FOLDER=translations -DQT_TRANSLATIONS=folder -P this
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
set(failed FALSE)
macro(fail text)
    message(SEND_ERROR "${text}")
    set(failed TRUE)
endmacro()

file(GLOB ts_files RELATIVE ${TS_FOLDER} ${TS_FOLDER}/zelk_*.ts)
set(translated)
foreach(ts_file IN LISTS ts_files)
    string(REGEX REPLACE "^zelk_(.+)\\.ts$" "\\1" language ${ts_file})
    file(STRINGS ${TS_FOLDER}/${ts_file} header REGEX "<TS [^>]*language=" LIMIT_COUNT 1)
    string(REGEX MATCH "language=\"([^\"]*)\"" _ "${header}")
    if(NOT CMAKE_MATCH_1 STREQUAL language)
        fail("${ts_file} says its language is \"${CMAKE_MATCH_1}\"")
    endif()
    # English is the texts themselves; its empty file only ends Qt's lookup there.
    if(NOT language STREQUAL "en")
        list(APPEND translated ${language})
    endif()
endforeach()

foreach(language IN LISTS translated)
    if(NOT language IN_LIST LANGUAGES)
        fail("zelk_${language}.ts is not in ZELK_LANGUAGES in CMakeLists.txt")
    endif()
endforeach()
foreach(language IN LISTS LANGUAGES)
    if(NOT language IN_LIST translated)
        fail("${language} is in ZELK_LANGUAGES, but translations/ has no zelk_${language}.ts")
    endif()
    if(NOT EXISTS ${QT_TRANSLATIONS}/qtbase_${language}.qm)
        fail("${language} is in ZELK_LANGUAGES, but Qt has no qtbase_${language}.qm "
             "in ${QT_TRANSLATIONS}")
    endif()
endforeach()

if(NOT failed)
    list(LENGTH LANGUAGES count)
    message(STATUS "${count} languages listed, each with its translation and Qt's catalogue")
endif()
