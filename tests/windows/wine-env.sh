# shellcheck shell=bash
# Sourced by the Windows tests: Wine set up as a Windows machine for Zelk.

export WINEDEBUG=${WINEDEBUG:--all}
# No prompts to install Wine's .NET or browser engine: Zelk needs neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# Makes a Wine prefix at $WINEPREFIX unless there is one made with the same fonts: Windows'
# dialog font Tahoma installed as Windows has it (Debian keeps Wine's copy outside the prefix,
# where programs do not find it), a font for Chinese, Japanese and Korean, and one for Hebrew,
# which Windows' Tahoma has and Wine's lacks. Wine has no Microsoft Sans Serif, so Zelk shows
# Tahoma here.
prepare_wine_prefix() {
    local made_with="tahoma wqy-microhei dejavu-sans"
    [ "$(cat "$WINEPREFIX/.zelk-ready" 2>/dev/null)" = "$made_with" ] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot --init </dev/null >/dev/null 2>&1
    local fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
    local file name
    for file in tahoma tahomabd; do
        cp "/usr/share/wine/fonts/$file.ttf" "$WINEPREFIX/drive_c/windows/Fonts/"
    done
    for name in 'Tahoma:tahoma' 'Tahoma Bold:tahomabd'; do
        wine reg add "$fonts" /v "${name%%:*} (TrueType)" /d "${name#*:}.ttf" /f \
            </dev/null >/dev/null 2>&1
    done
    # Chinese, Japanese and Korean: a font with their characters, under the names of the fonts
    # Windows has for them, which Qt looks for first.
    cp /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add "$fonts" /v "WenQuanYi Micro Hei (TrueType)" /d wqy-microhei.ttc /f \
        </dev/null >/dev/null 2>&1
    for name in 'MS UI Gothic' 'Yu Gothic UI' 'Meiryo UI' 'Microsoft YaHei' 'SimSun' \
                'Malgun Gothic' 'Gulim'; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" \
            /d 'WenQuanYi Micro Hei' /f </dev/null >/dev/null 2>&1
    done
    # Hebrew: Windows draws it from Tahoma; here from DejaVu Sans, found as a fallback font.
    cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add "$fonts" /v "DejaVu Sans (TrueType)" /d DejaVuSans.ttf /f \
        </dev/null >/dev/null 2>&1
    # Fonts are read when Wine starts.
    wineserver -k 2>/dev/null || true
    echo "$made_with" >"$WINEPREFIX/.zelk-ready"
}

# Ends the Wine session of $WINEPREFIX: its programs and services belong to the display they
# started on, and a session started without one, or on a display that is gone, cannot show a
# window on the next.
end_wine_session() {
    wineserver -k 2>/dev/null || true
}
