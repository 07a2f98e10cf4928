# Code for Wayland protocols, made from their XML descriptions by wayland-scanner.
#
#   zelk_wayland_protocols(TARGET client|server XML...)
#
# For each protocol, the client's or the compositor's header, and the code of its interfaces
# compiled into TARGET (hidden there: each library has its own). The files are named after the
# XML's (gtk-shell.xml gives gtk-shell-client-protocol.h), in the binary folder, which TARGET
# includes.
include_guard(GLOBAL)

function(zelk_wayland_protocols target side)
    if(NOT side MATCHES "^(client|server)$")
        message(FATAL_ERROR "zelk_wayland_protocols: the side is client or server, not ${side}")
    endif()
    find_package(PkgConfig REQUIRED)
    pkg_get_variable(scanner wayland-scanner wayland_scanner)
    if(NOT scanner)
        message(FATAL_ERROR "wayland-scanner not found (Debian package libwayland-dev)")
    endif()
    set(made)
    foreach(xml IN LISTS ARGN)
        get_filename_component(protocol ${xml} NAME_WE)
        set(header ${CMAKE_CURRENT_BINARY_DIR}/${protocol}-${side}-protocol.h)
        set(code ${CMAKE_CURRENT_BINARY_DIR}/${protocol}-${side}-protocol.c)
        add_custom_command(OUTPUT ${header} ${code}
            COMMAND ${scanner} ${side}-header ${xml} ${header}
            COMMAND ${scanner} private-code ${xml} ${code}
            DEPENDS ${xml}
            COMMENT "Generating the ${side} code of ${protocol}")
        list(APPEND made ${header} ${code})
    endforeach()
    target_sources(${target} PRIVATE ${made})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
