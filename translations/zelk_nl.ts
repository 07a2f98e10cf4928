<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation>Ongeldig argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen komen niet overeen</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation>&amp;Hexadec.:</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimaal</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <translation>Voer hier een hexadecimaal getal in</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <translation>&amp;Decimaal:</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimaal</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <translation>Voer hier een decimaal getal in</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <translation>&amp;Octaal:</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <translation>Octaal</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <translation>Voer hier een octaal getal in</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <translation>&amp;Binair:</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binair</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <translation>Voer hier een binair getal in</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation>&amp;Info over Zelk</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation>Zelk &amp;afsluiten</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation>Kopiëren met voorvoegsel</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation>Alle talstelsels kopiëren</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation>Er is een onverwachte fout opgetreden. %1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Gewist</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation>OVERLOOP - Druk op CE om door te gaan</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation>Zelk mag vrij worden gebruikt en ongewijzigd aan iedereen worden doorgegeven. Er wordt geen enkele garantie gegeven: controleer de getallen die voor u belangrijk zijn.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation>Copyright © 2026 Calvenor. Rechten voorbehouden.</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation>Info over Zelk</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Mededeling</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <translation>Getallenconverter Calvenor Zelk</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Huidige versie:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation>Bezoek de website van Calvenor</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation>Website van Calvenor:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation>E-mail naar Calvenor sturen</translation>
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
