<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation>Nieprawidłowy argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typów</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation>&amp;Szesnastkowy</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Szesnastkowy</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <translation>Wpisz tutaj liczbę szesnastkową</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <translation>&amp;Dziesiętny</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dziesiętny</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <translation>Wpisz tutaj liczbę dziesiętną</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <translation>Ósem&amp;kowy</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <translation>Ósemkowy</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <translation>Wpisz tutaj liczbę ósemkową</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <translation>D&amp;wójkowy</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dwójkowy</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <translation>Wpisz tutaj liczbę dwójkową</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation>&amp;Informacje o programie Zelk</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation>&amp;Zakończ program Zelk</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation>Skopiuj z prefiksem</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation>Skopiuj we wszystkich systemach</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation>Wystąpił nieoczekiwany błąd. %1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Wyczyszczono</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation>PRZEPEŁNIENIE - Naciśnij CE, aby kontynuować</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation>Z programu Zelk można swobodnie korzystać i przekazywać go każdemu w niezmienionej postaci. Program nie jest objęty żadną gwarancją: sprawdzaj liczby, które są dla Ciebie ważne.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation>Copyright © 2026 Calvenor. Prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation>Informacje o programie Zelk</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <translation>Konwerter liczb Calvenor Zelk</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Bieżąca wersja:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation>Odwiedź witrynę firmy Calvenor</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation>Odwiedź witrynę Calvenor:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation>Wyślij e-mail do firmy Calvenor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zelk::StatusStrip</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
</TS>
