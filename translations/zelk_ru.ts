<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation>Недопустимый аргумент</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типов</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation>&amp;Шестн.:</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шестнадцатеричное число</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <translation>Введите здесь шестнадцатеричное число</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <translation>&amp;Дес.:</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Десятичное число</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <translation>Введите здесь десятичное число</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <translation>&amp;Восьм.:</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <translation>Восьмеричное число</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <translation>Введите здесь восьмеричное число</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <translation>Дв&amp;оич.:</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичное число</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <translation>Введите здесь двоичное число</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation>&amp;О программе Zelk</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation>&amp;Выйти из Zelk</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation>Копировать с префиксом</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation>Копировать во всех системах счисления</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation>Произошла непредвиденная ошибка. %1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Очищено</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation>ПЕРЕПОЛНЕНИЕ - Нажмите CE, чтобы продолжить</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation>Zelk можно свободно использовать и передавать кому угодно без изменений. Программа предоставляется без каких-либо гарантий: проверяйте числа, которые для вас важны.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation>Copyright © 2026 Calvenor. Все права защищены.</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation>О программе Zelk</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <translation>Конвертер чисел Calvenor Zelk</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Текущая версия:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation>Посетить сайт Calvenor</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation>Посетите сайт Calvenor:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation>Написать письмо в Calvenor</translation>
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
        <translation>Состояние</translation>
    </message>
</context>
</TS>
