<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation>Неправильний аргумент</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переповнення</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Типи не збігаються</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation>&amp;Шістн.:</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шістнадцяткове</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <translation>Введіть тут шістнадцяткове число</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <translation>&amp;Десяткове:</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Десяткове</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <translation>Введіть тут десяткове число</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <translation>&amp;Вісімкове:</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <translation>Вісімкове</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <translation>Введіть тут вісімкове число</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <translation>Двій&amp;кове:</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двійкове</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <translation>Введіть тут двійкове число</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation>&amp;Про Zelk</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation>&amp;Вийти з Zelk</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation>Копіювати з префіксом</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation>Копіювати в усіх системах числення</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation>Сталася неочікувана помилка. %1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Очищено</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation>ПЕРЕПОВНЕННЯ - натисніть CE, щоб продовжити</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation>Zelk можна вільно використовувати й передавати будь-кому без змін. Програма надається без жодних гарантій: перевіряйте числа, які для вас важливі.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation>Copyright © 2026 Calvenor. Усі права захищено.</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation>Про Zelk</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <translation>Перетворювач чисел Calvenor Zelk</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Поточна версія:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation>Відвідати вебсайт Calvenor</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation>Відвідайте сайт Calvenor:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation>Надіслати лист Calvenor</translation>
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
        <translation>Стан</translation>
    </message>
</context>
</TS>
