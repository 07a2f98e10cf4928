<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation>Argomento non valido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation>&amp;Esadecimale:</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Esadecimale</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <translation>Inserisci qui un numero esadecimale</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <translation>&amp;Decimale:</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimale</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <translation>Inserisci qui un numero decimale</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <translation>&amp;Ottale:</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <translation>Ottale</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <translation>Inserisci qui un numero ottale</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <translation>&amp;Binario:</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <translation>Inserisci qui un numero binario</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation>&amp;Informazioni su Zelk</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation>&amp;Esci da Zelk</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation>Copia con prefisso</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation>Copia tutte le basi</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation>Si è verificato un errore imprevisto. %1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Pulito</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation>OVERFLOW - Premi CE per continuare</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation>Zelk può essere usato liberamente e ceduto a chiunque, senza modifiche. Viene fornito senza alcuna garanzia: controlla i numeri che contano.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation>Copyright © 2026 Calvenor. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation>Informazioni su Zelk</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <translation>Convertitore di numeri Calvenor Zelk</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Versione attuale:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation>Visita il sito web di Calvenor</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation>Visita il sito di Calvenor:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation>Scrivi a Calvenor</translation>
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
        <translation>Stato</translation>
    </message>
</context>
</TS>
