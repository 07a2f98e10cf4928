; The Zelk installer, built with NSIS by makensis. Defines given by the build:
;   VERSION (four numbers), VERSION_TEXT (the version as the program shows it), PUBLISHER (the
;   maker), HOMEPAGE, COPYRIGHT_YEAR, STAGE (the folder with zelk.exe, LICENSE.txt and
;   README.txt), OUTFILE, LANGUAGES (the languages besides English, with their licence pages).
; It installs for the current user (the default, no administrator needed) or for all users
; (/AllUsers), adds a Start menu shortcut and an entry in Apps and Features, and takes /S for a
; silent install. The uninstaller removes everything it installed, and takes /S too.

; zelk.exe is a 64-bit program; so is its installer.
Target amd64-unicode
SetCompressor /SOLID lzma
; The installer keeps no file times, of its own files or of the plug-ins NSIS adds: the same files
; make the same installer, whenever it is built.
SetDateSave off
; The build takes every warning as an error (a page left in English among them), but LogicLib's
; unused Else labels, which say nothing of the installer.
!pragma warning disable 6012

!define APP "Zelk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelk"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_USE_PROGRAMFILES64
; Where the uninstaller learns for whom Zelk was installed.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

Name "${APP} ${VERSION_TEXT}"
OutFile "${OUTFILE}"
BrandingText "${PUBLISHER}"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 ProductName "${APP}"
VIAddVersionKey /LANG=1033 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=1033 FileDescription "${APP} ${VERSION_TEXT} installer"
VIAddVersionKey /LANG=1033 FileVersion "${VERSION_TEXT}"
VIAddVersionKey /LANG=1033 ProductVersion "${VERSION_TEXT}"
VIAddVersionKey /LANG=1033 LegalCopyright "Copyright (c) ${COPYRIGHT_YEAR} ${PUBLISHER}"

!define MUI_ICON "${STAGE}\zelk.ico"
!define MUI_UNICON "${STAGE}\zelk.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zelk.exe"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_LICENSE "$(licence)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The pages, the licence among them, speak the user's language where Zelk does, English
; otherwise (the first is the default). LANGUAGES names the file the build writes for the others.
!insertmacro MUI_LANGUAGE "English"
LicenseLangString licence ${LANG_ENGLISH} "${STAGE}\LICENSE.txt"
!include "${__FILEDIR__}\installmode.nsh"
!include "${LANGUAGES}"

Function .onInit
    ${If} ${RunningX64}
        SetRegView 64
    ${EndIf}
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    ${If} ${RunningX64}
        SetRegView 64
    ${EndIf}
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Zelk"
    SetOutPath "$INSTDIR"
    File "${STAGE}\zelk.exe"
    File "${STAGE}\LICENSE.txt"
    File "${STAGE}\README.txt"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\zelk.exe" "" "$INSTDIR\zelk.exe" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION_TEXT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zelk.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$INSTDIR\zelk.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${APP}.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
