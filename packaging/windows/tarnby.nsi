; The Tarnby installer. makensis -DVERSION=1.2.3 -DDIST_DIR=<deployed folder>
;   -DOUT_FILE=<installer> -DFILE_LIST=<uninstall list> tarnby.nsi (scripts/windows does
;   this; the list names each installed file and folder for the uninstaller).
; Installs the program folder and a Start-menu entry for all users, registers the
; uninstaller with Windows. The per-user data folder (%APPDATA%\tarnby: settings,
; contacts, archive) is never touched, neither by installing nor by uninstalling.
; A 64-bit installer for a 64-bit program (it also runs under a Wine without 32-bit support).
Target amd64-unicode
!include "MUI2.nsh"

!ifndef VERSION
  !error "give -DVERSION, -DDIST_DIR, -DOUT_FILE and -DFILE_LIST"
!endif
!ifndef DIST_DIR
  !error "give -DDIST_DIR"
!endif
!ifndef OUT_FILE
  !error "give -DOUT_FILE"
!endif
!ifndef FILE_LIST
  !error "give -DFILE_LIST"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnby"

Name "Tarnby ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\Tarnby"
InstallDirRegKey HKLM "Software\Tarnby" "InstallDir"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Tarnby"
VIAddVersionKey /LANG=1033 "FileDescription" "Tarnby ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
!define MUI_ICON "tarnby.ico"
!define MUI_UNICON "tarnby.ico"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarnby.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Tarnby"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${DIST_DIR}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Tarnby.lnk" "$INSTDIR\tarnby.exe" "" "$INSTDIR\tarnby.exe" 0
  WriteRegStr HKLM "Software\Tarnby" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tarnby"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tarnby"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarnby.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there, by name: a file the user added to the folder
; (a tarnby.ini for portable use, say) stays, and so does the folder then.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Tarnby.lnk"
  !include "${FILE_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Tarnby"
SectionEnd
