@echo off
rem Pagina de antrenament pentru elevi, fara linia de comanda: scrie cu grafuri-fisa.exe o
rem pagina noua, cu alte teste grila decat antrenament.html, in folderul "Antrenament grafuri"
rem din Documente, si o deschide in browser. La pornire se pot da numarul testelor si itemii:
rem antrenament.bat [TESTE ["ITEMI"]] (itemii intre ghilimele, caci virgula desparte
rem cuvintele). Cu GRAFURI_FARA_EXPLORER definit, pagina nu se deschide (pentru teste).
setlocal
set "FISA=%~dp0grafuri-fisa.exe"
set "BAZA=%USERPROFILE%\Documents"
if not exist "%BAZA%\" set "BAZA=%USERPROFILE%"
set "BAZA=%BAZA%\Antrenament grafuri"
set "TESTE=%~1"
if not defined TESTE set "TESTE=30"
set "ITEMI=%~2"
if not exist "%BAZA%\" mkdir "%BAZA%"
rem Samanta, din doua numere la intamplare, da si numele paginii; una care ar lua locul unei
rem pagini facute inainte, cu progresul pe care elevul il are pe ea, se alege din nou (doua
rem porniri in aceeasi secunda primesc aceleasi numere de la cmd).
:alege
set /a SAMANTA=%RANDOM% * 32768 + %RANDOM%
set "PAGINA=%BAZA%\antrenament-%SAMANTA%.html"
if exist "%PAGINA%" goto alege
set "OPTIUNI="
if defined ITEMI set OPTIUNI=--itemi "%ITEMI%"
"%FISA%" --antrenament --teste "%TESTE%" --samanta %SAMANTA% %OPTIUNI% "%PAGINA%"
if errorlevel 1 (
  echo.
  echo Pagina nu a fost facuta.
  pause
  exit /b 1
)
echo.
echo Gata: pagina se deschide in browser. O gasiti si in "%BAZA%".
if not defined GRAFURI_FARA_EXPLORER start "" "%PAGINA%"
exit /b 0
