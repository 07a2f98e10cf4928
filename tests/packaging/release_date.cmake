# The release date as the changelog and the manual page write it, row by row, and dates that are
# no day of the calendar refused. Run with cmake -P; with -DDATE=... it writes that date alone.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/version.cmake)
if(DEFINED DATE)
    zelk_release_date(${DATE} changelog manual)
    return()
endif()

set(failed FALSE)
foreach(row "2026-12-12|Sat, 12 Dec 2026|December 2026" "1970-01-01|Thu, 01 Jan 1970|January 1970"
            "2000-02-29|Tue, 29 Feb 2000|February 2000" "2024-03-01|Fri, 01 Mar 2024|March 2024"
            "2100-03-01|Mon, 01 Mar 2100|March 2100" "1999-12-31|Fri, 31 Dec 1999|December 1999"
            "2027-01-04|Mon, 04 Jan 2027|January 2027")
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 date)
    list(GET row 1 expected_changelog)
    list(GET row 2 expected_manual)
    zelk_release_date(${date} changelog manual)
    if(NOT changelog STREQUAL expected_changelog OR NOT manual STREQUAL expected_manual)
        message(SEND_ERROR "${date} is written \"${changelog}\" and \"${manual}\", not "
                           "\"${expected_changelog}\" and \"${expected_manual}\"")
        set(failed TRUE)
    endif()
endforeach()
# Each in a cmake of its own, which it is to stop.
foreach(date 2026-02-29 2100-02-29 2026-13-01 2026-04-31 2026-00-10 2026-1-2 12.12.2026)
    execute_process(COMMAND ${CMAKE_COMMAND} -DDATE=${date} -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
        message(SEND_ERROR "${date}, no day of the calendar, was taken for a release date")
        set(failed TRUE)
    endif()
endforeach()
if(NOT failed)
    message(STATUS "every release date is written as it should be")
endif()
