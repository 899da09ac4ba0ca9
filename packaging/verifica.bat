@echo off
rem Verifica grafurile desenate de elevi fata de o sarcina, fara linie de comanda.
rem Dublu-clic pe acest fisier si raspundeti la cele doua intrebari (un fisier sau un folder
rem tras cu mouse-ul in fereastra isi scrie singur numele), sau trageti pe el fisierul
rem sarcinii impreuna cu folderul in care elevii si-au salvat grafurile.
rem Rezultatul: rezultate.html in folderul grafurilor. Cu un fisier de graf in locul
rem folderului, rezultatul se scrie aici, conditie cu conditie.
setlocal
set "SARCINA="
set "GRAFURI="

rem Un folder tras pe fisier este folderul grafurilor; primul fisier este sarcina, al doilea
rem un singur graf de verificat.
:argumente
if "%~1"=="" goto intrebari
if exist "%~1\*" (
  set "GRAFURI=%~1"
) else if not defined SARCINA (
  set "SARCINA=%~1"
) else (
  set "GRAFURI=%~1"
)
shift
goto argumente

:intrebari
if not defined SARCINA set /p "SARCINA=Fisierul sarcinii (trageti-l aici, apoi Enter): "
if not defined SARCINA goto lipsa
if not defined GRAFURI set /p "GRAFURI=Folderul cu grafurile elevilor (trageti-l aici, apoi Enter): "
if not defined GRAFURI goto lipsa
rem Un nume tras in fereastra vine intre ghilimele cand are spatii.
set "SARCINA=%SARCINA:"=%"
set "GRAFURI=%GRAFURI:"=%"
echo.
"%~dp0grafuri-fisa.exe" --verifica "%SARCINA%" "%GRAFURI%"
set "COD=%ERRORLEVEL%"
goto sfarsit

:lipsa
echo Trebuie date fisierul sarcinii si folderul cu grafurile elevilor.
set "COD=2"

:sfarsit
echo.
pause
exit /b %COD%
