# shellcheck shell=bash
# Sourced by the Windows tests: Wine set up as a Windows machine for Zelk.

export WINEDEBUG=${WINEDEBUG:--all}
# No prompts to install Wine's .NET or browser engine: Zelk needs neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# Makes a Wine prefix at $WINEPREFIX unless there is one made the same way: Windows 11, Windows'
# dialog font Tahoma installed as Windows has it (Debian keeps Wine's copy outside the prefix,
# where programs do not find it), a font for Chinese, Japanese and Korean, and one for Hebrew,
# which Windows' Tahoma has and Wine's lacks. Wine has no Microsoft Sans Serif, so Zelk shows
# Tahoma here.
prepare_wine_prefix() {
    local made_with="windows 11; tahoma wqy-microhei dejavu-sans, registered after Wine took stock"
    [ "$(cat "$WINEPREFIX/.zelk-ready" 2>/dev/null)" = "$made_with" ] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot --init </dev/null >/dev/null 2>&1
    # The Windows most have now, on which Qt 6.8 would choose its Windows 11 style.
    wine winecfg /v win11 </dev/null >/dev/null 2>&1
    cp "/usr/share/wine/fonts/tahoma.ttf" "/usr/share/wine/fonts/tahomabd.ttf" \
        /usr/share/fonts/truetype/wqy/wqy-microhei.ttc \
        /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # A session takes stock of the fonts when it starts, and takes out of the registry the
    # entries it made for fonts it had found outside the prefix, these among them: register
    # them after that. DirectWrite, which Qt draws with, finds only the fonts registered there.
    wineserver -k 2>/dev/null || true
    wine cmd /c exit </dev/null >/dev/null 2>&1
    local fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
    local name
    for name in 'Tahoma:tahoma.ttf' 'Tahoma Bold:tahomabd.ttf' \
                'WenQuanYi Micro Hei:wqy-microhei.ttc' 'DejaVu Sans:DejaVuSans.ttf'; do
        wine reg add "$fonts" /v "${name%%:*} (TrueType)" /d "${name#*:}" /f \
            </dev/null >/dev/null 2>&1
    done
    # Chinese, Japanese and Korean: a font with their characters, under the names of the fonts
    # Windows has for them, which Qt looks for first.
    for name in 'MS UI Gothic' 'Yu Gothic UI' 'Meiryo UI' 'Microsoft YaHei' 'SimSun' \
                'Malgun Gothic' 'Gulim'; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" \
            /d 'WenQuanYi Micro Hei' /f </dev/null >/dev/null 2>&1
    done
    # Fonts are read when Wine starts; the next session must keep what was registered.
    wineserver -k 2>/dev/null || true
    if ! wine reg query "$fonts" /v 'Tahoma (TrueType)' </dev/null 2>/dev/null | grep -q tahoma.ttf; then
        echo "Wine dropped Tahoma from the registry's fonts: Qt would not find it" >&2
        return 1
    fi
    wineserver -k 2>/dev/null || true
    echo "$made_with" >"$WINEPREFIX/.zelk-ready"
}

# Ends the Wine session of $WINEPREFIX: its programs and services belong to the display they
# started on, and a session started without one, or on a display that is gone, cannot show a
# window on the next.
end_wine_session() {
    wineserver -k 2>/dev/null || true
}
