<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento inválido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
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
        <translation>Digite aqui um valor hexadecimal</translation>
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
        <translation>Digite aqui um valor decimal</translation>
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
        <translation>Digite aqui um valor octal</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <translation>&amp;Binário:</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binário</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <translation>Digite aqui um valor binário</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation>&amp;Sobre o Zelk</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation>Sai&amp;r do Zelk</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation>Copiar com prefixo</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation>Copiar em todas as bases</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation>Ocorreu um erro inesperado. %1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Limpo</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation>ESTOURO - Pressione CE para continuar</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation>O Zelk é de uso livre e pode ser repassado a qualquer pessoa, sem alterações. Ele não tem nenhum tipo de garantia: confira os números que forem importantes para você.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation>Copyright © 2026 Calvenor. Direitos reservados.</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation>Sobre o Zelk</translation>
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
        <translation>Versão atual:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation>Visite o site da Calvenor</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation>Visite o site da Calvenor:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation>Enviar e-mail para a Calvenor</translation>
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
