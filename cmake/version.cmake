# The version as Zelk shows it (the About window, the Windows version resource, the read-me):
# the major number, a point, and the minor number in at least two digits, so that 1.1 reads
# "1.01" and 1.10 reads "1.10".
function(zelk_version_text major minor out_var)
    if(minor LESS 10)
        set(minor "0${minor}")
    endif()
    set(${out_var} "${major}.${minor}" PARENT_SCOPE)
endfunction()
