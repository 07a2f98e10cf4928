<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento no válido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation>&amp;Hexadecimal:</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <translation>Introduzca aquí un número hexadecimal</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <translation>&amp;Decimal:</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <translation>Introduzca aquí un número decimal</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <translation>&amp;Octal:</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <translation>Introduzca aquí un número octal</translation>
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
        <translation>Introduzca aquí un número binario</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation>&amp;Acerca de Zelk</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation>&amp;Salir de Zelk</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation>Copiar con prefijo</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation>Copiar todas las bases</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation>Se ha producido un error inesperado. %1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Limpiado</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation>DESBORDAMIENTO - Pulse CE para continuar</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation>Zelk se puede usar libremente y entregar sin cambios a cualquiera. No tiene ningún tipo de garantía: compruebe los números que le importen.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation>Copyright © 2026 Calvenor. Derechos reservados.</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation>Acerca de Zelk</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <translation>Conversor de números Calvenor Zelk</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Versión actual:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation>Visitar el sitio web de Calvenor</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation>Visitar el sitio de Calvenor:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation>Escribir a Calvenor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>zelk::StatusStrip</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
</TS>
