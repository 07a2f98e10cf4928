# A release made in another year than this one is still translated: Zelk is configured afresh
# with a release date a year later, and its languages test runs there (every text translated,
# the copyright line with that year in every language, every text fitting its box); the Windows
# installer's licence page is written in every language with that year in it.
#
# Usage: cmake -DSOURCE=dir -DWORK=dir -DPYTHON=python3 -DDATE=YYYY-MM-DD -DNOTICE=text
#              -DCOPYRIGHT=text -DMAKER=name -P this
cmake_minimum_required(VERSION 3.25)
string(SUBSTRING ${DATE} 0 4 year)

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G Ninja -DCMAKE_BUILD_TYPE=Debug
                        -DZELK_PRECOMPILED_HEADERS=ON
                        -DZELK_RELEASE_DATE=${DATE}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Zelk does not configure with the release date ${DATE}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} --target languages_test
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The languages test does not build with the release date ${DATE}:\n${output}")
endif()
execute_process(COMMAND ${WORK}/tests/translations/languages_test -platform offscreen
                        everyTextTranslated textsFitTheirBoxes
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Released in ${year}, Zelk is not translated throughout:\n${output}")
endif()

file(GLOB ts_files ${SOURCE}/translations/zelk_*.ts)
foreach(ts_file IN LISTS ts_files)
    if(ts_file MATCHES "zelk_en\\.ts$")
        continue() # English is the source text itself
    endif()
    get_filename_component(name ${ts_file} NAME)
    execute_process(COMMAND ${PYTHON} ${SOURCE}/packaging/windows/licence.py ${ts_file} 1.01
                            ${WORK}/LICENSE.txt "${NOTICE}" "${COPYRIGHT}" ${year} ${MAKER}
                    RESULT_VARIABLE status ERROR_VARIABLE output)
    file(READ ${WORK}/LICENSE.txt page)
    if(NOT status EQUAL 0 OR NOT page MATCHES "${year}" OR NOT page MATCHES "${MAKER}")
        message(SEND_ERROR "${name}: no licence page for a release of ${year}: ${output}")
    endif()
endforeach()
