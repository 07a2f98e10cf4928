<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::StatusStrip</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
