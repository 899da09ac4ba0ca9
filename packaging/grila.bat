@echo off
rem Teste grila pentru o clasa, fara linia de comanda: cere numarul de elevi, itemii si numele
rem folderului, scrie cu grafuri-fisa.exe cate un test diferit pentru fiecare elev (testele in
rem elevi.html, grila si rezolvarile in barem.html, intrebarile pentru Moodle in teste.gift) si
rem deschide folderul. Raspunsurile se pot da si la pornire: grila.bat NUMAR FOLDER ["ITEMI"
rem [SAMANTA]] (itemii intre ghilimele, caci virgula desparte cuvintele). Cu
rem GRAFURI_FARA_EXPLORER definit, folderul nu se deschide (pentru teste).
setlocal
set "FISA=%~dp0grafuri-fisa.exe"
set "BAZA=%USERPROFILE%\Documents"
if not exist "%BAZA%\" set "BAZA=%USERPROFILE%"
set "BAZA=%BAZA%\Teste grila"
set "NUMAR=%~1"
set "FOLDER=%~2"
set "ITEMI=%~3"
set "SAMANTA=%~4"
set "INCERCARI=0"
echo Teste grila pentru o clasa: fiecare elev primeste alt test.
echo Folderele se scriu in "%BAZA%".
echo.
if not exist "%BAZA%\" mkdir "%BAZA%"
if defined FOLDER goto scrie

:intrebari
rem Fara raspunsuri (intrarea s-a inchis) nu se intreaba la nesfarsit.
set /a INCERCARI+=1
if %INCERCARI% GTR 5 goto renunta
set "NUMAR="
set /p "NUMAR=Cati elevi are clasa (de la 1 la 60)? "
if not defined NUMAR goto intrebari
set "ITEMI="
set /p "ITEMI=Itemii, despartiti prin virgule (de exemplu frunze,inaltime; Enter pentru cinci itemi obisnuiti): "
set "FOLDER="
set /p "FOLDER=Numele folderului nou (de exemplu 11A-grila): "
if not defined FOLDER goto intrebari
set "SAMANTA="
set /p "SAMANTA=Samanta unor teste facute inainte (Enter pentru teste noi): "
echo.

:scrie
set "OPTIUNI="
if defined ITEMI set OPTIUNI=--itemi "%ITEMI%"
if defined SAMANTA set OPTIUNI=%OPTIUNI% --samanta "%SAMANTA%"
"%FISA%" --grila --clasa "%NUMAR%" %OPTIUNI% "%BAZA%\%FOLDER%"
if errorlevel 1 (
  echo.
  echo Testele nu au fost facute. Incercati din nou.
  echo.
  goto intrebari
)
echo.
echo Gata. Notati samanta: cu ea se pot face din nou aceleasi teste.
if not defined GRAFURI_FARA_EXPLORER start "" "%BAZA%\%FOLDER%"
pause
exit /b 0

:renunta
echo Testele nu au fost facute.
pause
exit /b 1
