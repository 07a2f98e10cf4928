<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation>Argument invalide</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Débordement</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation>&amp;Hexadécimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <translation>Saisissez ici un nombre hexadécimal</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <translation>&amp;Décimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <translation>Saisissez ici un nombre décimal</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <translation>&amp;Octal</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <translation>Saisissez ici un nombre octal</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <translation>&amp;Binaire</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <translation>Saisissez ici un nombre binaire</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation>À &amp;propos de Zelk</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation>&amp;Quitter Zelk</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation>Copier avec le préfixe</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation>Copier toutes les bases</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation>Une erreur inattendue s&apos;est produite. %1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Effacé</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation>DÉBORDEMENT - Appuyez sur CE pour continuer</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation>Zelk est libre d&apos;utilisation et peut être transmis à quiconque, sans modification. Il est fourni sans aucune garantie&#xa0;: vérifiez les nombres qui comptent pour vous.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation>Copyright © 2026 Calvenor. Tous droits réservés.</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation>À propos de Zelk</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <translation>Convertisseur de nombres Calvenor Zelk</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Version actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation>Visiter le site web de Calvenor</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation>Visiter le site de Calvenor&#xa0;:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation>Écrire à Calvenor</translation>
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
        <translation>État</translation>
    </message>
</context>
</TS>
