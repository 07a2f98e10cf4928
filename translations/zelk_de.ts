<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typkonflikt</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation>&amp;Hexadezimal:</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <translation>Geben Sie hier eine Hexadezimalzahl ein</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <translation>&amp;Dezimal:</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <translation>Geben Sie hier eine Dezimalzahl ein</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <translation>&amp;Oktal:</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <translation>Geben Sie hier eine Oktalzahl ein</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <translation>&amp;Binär:</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <translation>Geben Sie hier eine Binärzahl ein</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation>&amp;Über Zelk</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation>Zelk &amp;beenden</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation>Mit Präfix kopieren</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation>Alle Zahlensysteme kopieren</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. %1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation>ÜBERLAUF - Zum Fortfahren CE drücken</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation>Zelk darf frei verwendet und unverändert an jeden weitergegeben werden. Es wird ohne jegliche Gewährleistung bereitgestellt: Prüfen Sie die Zahlen, auf die es Ihnen ankommt.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation>Copyright © 2026 Calvenor. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation>Über Zelk</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <translation>Zahlenumrechner Calvenor Zelk</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation>Calvenor-Website besuchen</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation>Zur Calvenor-Website:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation>E-Mail an Calvenor</translation>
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
        <translation>Status</translation>
    </message>
</context>
</TS>
