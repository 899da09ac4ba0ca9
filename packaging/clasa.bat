@echo off
rem Un set de fise pentru o clasa, fara linia de comanda: cere numarul de elevi si numele
rem dosarului, scrie cu grafuri-fisa.exe cate un graf diferit pentru fiecare elev (fisele in
rem elevi.html, rezolvarile in barem.html) si deschide dosarul. Raspunsurile se pot da si la
rem pornire: clasa.bat NUMAR DOSAR [SAMANTA]. Cu GRAFURI_FARA_EXPLORER definit, dosarul nu
rem se deschide (pentru teste).
setlocal
set "FISA=%~dp0grafuri-fisa.exe"
set "BAZA=%USERPROFILE%\Documents"
if not exist "%BAZA%\" set "BAZA=%USERPROFILE%"
set "BAZA=%BAZA%\Seturi de fise"
set "NUMAR=%~1"
set "DOSAR=%~2"
set "SAMANTA=%~3"
set "INCERCARI=0"
echo Set de fise pentru o clasa: fiecare elev primeste un alt graf.
echo Dosarele se scriu in "%BAZA%".
echo.
if defined DOSAR goto scrie

:intrebari
rem Fara raspunsuri (intrarea s-a inchis) nu se intreaba la nesfarsit.
set /a INCERCARI+=1
if %INCERCARI% GTR 5 goto renunta
set "NUMAR="
set /p "NUMAR=Cati elevi are clasa (de la 1 la 60)? "
if not defined NUMAR goto intrebari
set "DOSAR="
set /p "DOSAR=Numele dosarului nou (de exemplu 11A): "
if not defined DOSAR goto intrebari
set "SAMANTA="
set /p "SAMANTA=Samanta unui set facut inainte (Enter pentru un set nou): "
echo.

:scrie
if defined SAMANTA (
  "%FISA%" --clasa "%NUMAR%" --samanta "%SAMANTA%" "%BAZA%\%DOSAR%"
) else (
  "%FISA%" --clasa "%NUMAR%" "%BAZA%\%DOSAR%"
)
if errorlevel 1 (
  echo.
  echo Setul nu a fost facut. Incercati din nou.
  echo.
  goto intrebari
)
echo.
echo Gata. Notati samanta: cu ea se poate face din nou acelasi set.
if not defined GRAFURI_FARA_EXPLORER start "" "%BAZA%\%DOSAR%"
pause
exit /b 0

:renunta
echo Setul nu a fost facut.
pause
exit /b 1
