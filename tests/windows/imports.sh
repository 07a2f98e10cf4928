#!/usr/bin/env bash
# zelk.exe is one file that runs on any Windows its Qt supports (10 and 11): a GUI program that
# needs only the system's own DLLs, no compiler or Qt runtime (Direct3D 12's d3d12.dll is in
# every Windows 10). Prints its size and the DLLs it imports.
# Usage: imports.sh ZELK_EXE
set -euo pipefail
exe=$1
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | sort -u)
echo "zelk.exe: $(stat -c %s "$exe") bytes; the DLLs it needs:"
# shellcheck disable=SC2001 # indents every line: a substitution of the variable cannot anchor
echo "$imports" | sed 's/^/  /'
status=0
# No import table at all means objdump read something else than a Windows program.
grep -qix 'kernel32.dll' <<<"$imports" \
    || { echo "zelk.exe imports nothing from kernel32.dll: not a Windows program as expected" >&2; status=1; }
unexpected=$(grep -viE '^(kernel32|shcore|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|winmm|imm32|uxtheme|dwmapi|d3d9|d3d11|d3d12|d2d1|dwrite|dxgi|shlwapi|version|ws2_32|netapi32|userenv|uuid|wtsapi32|setupapi|winspool\.drv|msvcrt|comctl32|authz|mpr|crypt32|bcrypt|ntdll|api-ms-win-[a-z0-9-]+)\.dll$' <<<"$imports" || true)
if [ -n "$unexpected" ]; then
    echo "zelk.exe needs DLLs that Windows does not have: $unexpected" >&2
    status=1
fi
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || { echo "zelk.exe is not a GUI program" >&2; status=1; }
exit $status
