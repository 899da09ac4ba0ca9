@echo off
rem Un set de fise pentru o clasa, fara linia de comanda: cere numarul de elevi, numarul de
rem varfuri si numele folderului, scrie cu grafuri-fisa.exe cate un graf diferit pentru fiecare
rem elev (fisele in elevi.html, rezolvarile in barem.html) si deschide folderul. Raspunsurile se
rem pot da si la pornire: clasa.bat NUMAR FOLDER [SAMANTA [VARFURI]]. Cu GRAFURI_FARA_EXPLORER
rem definit, folderul nu se deschide (pentru teste).
setlocal
set "FISA=%~dp0grafuri-fisa.exe"
set "BAZA=%USERPROFILE%\Documents"
if not exist "%BAZA%\" set "BAZA=%USERPROFILE%"
set "BAZA=%BAZA%\Seturi de fise"
set "NUMAR=%~1"
set "FOLDER=%~2"
set "SAMANTA=%~3"
set "VARFURI=%~4"
set "INCERCARI=0"
echo Set de fise pentru o clasa: fiecare elev primeste un alt graf.
echo Folderele se scriu in "%BAZA%".
echo.
if defined FOLDER goto scrie

:intrebari
rem Fara raspunsuri (intrarea s-a inchis) nu se intreaba la nesfarsit.
set /a INCERCARI+=1
if %INCERCARI% GTR 5 goto renunta
set "NUMAR="
set /p "NUMAR=Cati elevi are clasa (de la 1 la 60)? "
if not defined NUMAR goto intrebari
set "VARFURI="
set /p "VARFURI=Cate varfuri sa aiba fiecare graf (de la 7 la 12, sau de exemplu 7-9; Enter pentru 7-9)? "
set "FOLDER="
set /p "FOLDER=Numele folderului nou (de exemplu 11A): "
if not defined FOLDER goto intrebari
set "SAMANTA="
set /p "SAMANTA=Samanta unui set facut inainte (Enter pentru un set nou): "
echo.

:scrie
set "OPTIUNI="
if defined VARFURI set OPTIUNI=--varfuri "%VARFURI%"
if defined SAMANTA set OPTIUNI=%OPTIUNI% --samanta "%SAMANTA%"
"%FISA%" --clasa "%NUMAR%" %OPTIUNI% "%BAZA%\%FOLDER%"
if errorlevel 1 (
  echo.
  echo Setul nu a fost facut. Incercati din nou.
  echo.
  goto intrebari
)
echo.
echo Gata. Notati samanta: cu ea se poate face din nou acelasi set.
if not defined GRAFURI_FARA_EXPLORER start "" "%BAZA%\%FOLDER%"
pause
exit /b 0

:renunta
echo Setul nu a fost facut.
pause
exit /b 1
