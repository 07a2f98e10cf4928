# Keeps of a Qt translation catalogue only the contexts named, for the widgets Zelk shows: the
# whole catalogue is mostly texts Zelk never shows, among them the regular-expression engine's
# error messages, by which a package checker takes the program for one that embeds that engine.
# Usage: cmake -DLCONVERT=... -DIN=qtbase_xx.qm -DOUT=... -DCONTEXTS=A;B;C -P qtsubset.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${LCONVERT} -i ${IN} -of ts -o ${OUT}.all.ts COMMAND_ERROR_IS_FATAL ANY)
file(READ ${OUT}.all.ts catalogue)

string(FIND "${catalogue}" "<context>" start)
string(SUBSTRING "${catalogue}" 0 ${start} kept)
while(start GREATER -1)
    string(SUBSTRING "${catalogue}" ${start} -1 rest)
    string(FIND "${rest}" "</context>" end)
    math(EXPR end "${end} + 10")
    string(SUBSTRING "${rest}" 0 ${end} context)
    string(REGEX MATCH "<name>([^<]*)</name>" name "${context}")
    if(CMAKE_MATCH_1 IN_LIST CONTEXTS)
        string(APPEND kept "${context}\n")
    endif()
    string(SUBSTRING "${rest}" ${end} -1 catalogue)
    string(FIND "${catalogue}" "<context>" start)
endwhile()
string(APPEND kept "</TS>\n")

file(WRITE ${OUT}.ts "${kept}")
execute_process(COMMAND ${LCONVERT} -i ${OUT}.ts -o ${OUT} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUT}.all.ts ${OUT}.ts)
