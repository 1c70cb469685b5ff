; The qrx09 installer. Per-user by default (no administrator rights: the user's own programs
; folder and HKCU); /AllUsers installs for every user of the machine (Program Files and HKLM),
; which needs an administrator's prompt. package.sh gives VERSION, STAGE (the files to install),
; ICON and OUTFILE with -D.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include LogicLib.nsh
!include FileFunc.nsh
!include x64.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\qrx09"
!define FOLDER_VERB_KEY "Software\Classes\Directory\shell\qrx09"

Name "qrx09 ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\qrx09"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Var AllUsers

; SHCTX, $SMPROGRAMS and the default folder follow the choice of the command line.
Function .onInit
    StrCpy $AllUsers 0
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/AllUsers" $R1
    ${IfNot} ${Errors}
        StrCpy $AllUsers 1
    ${EndIf}
    ${If} $AllUsers = 1
        UserInfo::GetAccountType
        Pop $R1
        ${If} $R1 != "Admin"
            MessageBox MB_ICONSTOP "Installing for all users needs an administrator: run the installer with /AllUsers from an administrator's prompt, or without it to install for yourself." /SD IDOK
            Abort
        ${EndIf}
        ; /D= on the command line wins over the machine's default (compared while
        ; $LOCALAPPDATA is still the user's).
        ${If} $INSTDIR == "$LOCALAPPDATA\Programs\qrx09"
            StrCpy $INSTDIR "$PROGRAMFILES64\qrx09"
        ${EndIf}
        SetShellVarContext all
        SetRegView 64
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

Section "qrx09"
    SetOutPath "$INSTDIR"
    File "${STAGE}\qrx09.exe"
    File "${STAGE}\qrx09-tool.exe"
    File "${STAGE}\libzip.dll"
    File "${STAGE}\qrx09.ico"
    File "${STAGE}\LICENSE.txt"
    SetOutPath "$INSTDIR\sample"
    File "${STAGE}\sample\qrx#09.exe"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortCut "$SMPROGRAMS\qrx09.lnk" "$INSTDIR\qrx09.exe" '"$INSTDIR\sample"' "$INSTDIR\qrx09.ico"

    ; "Read with qrx09" on folders; no file type is claimed.
    WriteRegStr SHCTX "${FOLDER_VERB_KEY}" "" "Read with qrx09"
    WriteRegStr SHCTX "${FOLDER_VERB_KEY}" "Icon" "$INSTDIR\qrx09.ico"
    WriteRegStr SHCTX "${FOLDER_VERB_KEY}\command" "" '"$INSTDIR\qrx09.exe" "%1"'

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "qrx09"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The qrx09 developers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qrx09.ico"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $R0 $R1 $R2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $R0
SectionEnd

; The uninstaller knows a machine-wide install by the machine's entry naming its folder.
Function un.onInit
    SetRegView 64
    ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R0 == $INSTDIR
        SetShellVarContext all
    ${Else}
        SetRegView default
        SetShellVarContext current
    ${EndIf}
FunctionEnd

; Only what the installer put there: saves the reader wrote into the sample's folder stay, and
; so do the folders that hold them.
Section "Uninstall"
    Delete "$SMPROGRAMS\qrx09.lnk"
    DeleteRegKey SHCTX "${FOLDER_VERB_KEY}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    Delete "$INSTDIR\sample\qrx#09.exe"
    RMDir "$INSTDIR\sample"
    Delete "$INSTDIR\qrx09.exe"
    Delete "$INSTDIR\qrx09-tool.exe"
    Delete "$INSTDIR\libzip.dll"
    Delete "$INSTDIR\qrx09.ico"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
