<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>&amp;Hexadecimal:</source>
        <extracomment>Caption of the hexadecimal field, right-aligned in about 70 pixels of an 8-point narrow font. The letter after &amp; is its access key (Alt+letter); the four captions, CE and Menu need four different ones.</extracomment>
        <translation>أساس 16 (&amp;H):</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <extracomment>The hexadecimal field&apos;s name, as screen readers say it and as Copy All Bases writes it before the number.</extracomment>
        <translation>ست عشري</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <extracomment>Status-strip hint while the pointer is over the hexadecimal field.</extracomment>
        <translation>أدخل قيمة بالنظام الست عشري هنا</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <extracomment>Caption of the decimal field; see the hexadecimal caption.</extracomment>
        <translation>أساس 10 (&amp;D):</translation>
    </message>
    <message>
        <source>Decimal</source>
        <extracomment>The decimal field&apos;s name, for screen readers and Copy All Bases.</extracomment>
        <translation>عشري</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <extracomment>Status-strip hint while the pointer is over the decimal field.</extracomment>
        <translation>أدخل قيمة بالنظام العشري هنا</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <extracomment>Caption of the octal (base 8) field; see the hexadecimal caption. The English &quot;Octadecimal&quot; is the program&apos;s own word for octal.</extracomment>
        <translation>أساس 8 (&amp;O):</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <extracomment>The octal field&apos;s name, for screen readers and Copy All Bases.</extracomment>
        <translation>ثماني</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <extracomment>Status-strip hint while the pointer is over the octal field.</extracomment>
        <translation>أدخل قيمة بالنظام الثماني هنا</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <extracomment>Caption of the binary field; see the hexadecimal caption.</extracomment>
        <translation>أساس 2 (&amp;B):</translation>
    </message>
    <message>
        <source>Binary</source>
        <extracomment>The binary field&apos;s name, for screen readers and Copy All Bases.</extracomment>
        <translation>ثنائي</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <extracomment>Status-strip hint while the pointer is over the binary field.</extracomment>
        <translation>أدخل قيمة بالنظام الثنائي هنا</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <extracomment>Shown after failure number 5 in the unexpected-error message.</extracomment>
        <translation>وسيطة غير صالحة</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>Shown after failure number 6 in the unexpected-error message.</extracomment>
        <translation>فيض</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>Shown after failure number 13 in the unexpected-error message.</extracomment>
        <translation>عدم تطابق النوع</translation>
    </message>
    <message>
        <source>Clears every field</source>
        <extracomment>What screen readers say the CE button does. CE itself is not translated.</extracomment>
        <translation>يمسح كل الحقول</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Status-strip hint while the pointer is over the CE button.</extracomment>
        <translation>مسح</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>The menu bar&apos;s only menu. Its access key must differ from the four captions&apos; and CE&apos;s.</extracomment>
        <translation>القائمة (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <extracomment>Menu entry; Zelk is the program&apos;s name. Its access key must differ from Exit&apos;s.</extracomment>
        <translation>عن Zelk‏ (&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <extracomment>Menu entry that ends the program.</extracomment>
        <translation>إنهاء Zelk‏ (&amp;X)</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <extracomment>Context-menu entry of a field: copies its number with the prefix of its base, as 0xFF, 0o377 or 0b11111111.</extracomment>
        <translation>انسخ مع البادئة</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <extracomment>Context-menu entry of a field: copies the number in all four bases, a line each, as &quot;Hexadecimal: FF&quot;.</extracomment>
        <translation>انسخ بكل الأنظمة العددية</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of what Copy All Bases copies: %1 is a field&apos;s name (Hexadecimal, ...), %2 its number. Put your language&apos;s separator between them.</extracomment>
        <translatorcomment>Same as English: Arabic writes the ordinary colon straight after the name and a space before the number (ست عشري: FF); the number stays left to right.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <extracomment>The message box for a failure other than overflow: %1 is the failure&apos;s number, %2 its description. &quot;occured&quot; is the program&apos;s own spelling.</extracomment>
        <translation>حدث خطأ غير متوقع. %1 – %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <extracomment>What screen readers say when CE or Escape has set every field to 0.</extracomment>
        <translation>تم التصفير</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <extracomment>Status-strip line while the converter is locked by a value beyond 2147483647; it must fit the window&apos;s width (about 300 pixels). CE is the button&apos;s name, not translated.</extracomment>
        <translation>فيض – اضغط CE للمتابعة</translation>
    </message>
    <message>
        <source>%1 is not a hexadecimal digit</source>
        <extracomment>What screen readers say when a key or a paste brings a character the hexadecimal field refuses: %1 is the character (G, x, ...) or the key&apos;s name (Space). Use your language&apos;s usual word for a hexadecimal digit (0-9, A-F).</extracomment>
        <translation>%1 ليس رقمًا ست عشريًا</translation>
    </message>
    <message>
        <source>%1 is not a decimal digit</source>
        <extracomment>What screen readers say when the decimal field refuses a character; see the hexadecimal one.</extracomment>
        <translation>%1 ليس رقمًا عشريًا</translation>
    </message>
    <message>
        <source>%1 is not an octadecimal digit</source>
        <extracomment>What screen readers say when the octal field refuses a character (8, 9, a letter); see the hexadecimal one. &quot;octadecimal&quot; is the program&apos;s own word for octal: use your language&apos;s usual word for an octal digit.</extracomment>
        <translation>%1 ليس رقمًا ثمانيًا</translation>
    </message>
    <message>
        <source>%1 is not a binary digit</source>
        <extracomment>What screen readers say when the binary field refuses a character (2 to 9, a letter); see the hexadecimal one.</extracomment>
        <translation>%1 ليس رقمًا ثنائيًا</translation>
    </message>
    <message>
        <source>The pasted text has no digits</source>
        <extracomment>What screen readers say when a paste is refused: without its spaces, underscores and prefix (0x, 0o, 0b) nothing is left.</extracomment>
        <translation>النص الملصق لا يحتوي على أرقام</translation>
    </message>
    <message>
        <source>The pasted text has more digits than the field holds</source>
        <extracomment>What screen readers say when a paste is refused: it has more digits than fit in the field (65,536 at most).</extracomment>
        <translation>النص الملصق يحتوي على أرقام أكثر مما يتسع له الحقل</translation>
    </message>
    <message>
        <source>The field holds no more digits</source>
        <extracomment>What screen readers say when a digit is typed into a field that is full (65,536 digits).</extracomment>
        <translation>لا يتسع الحقل لمزيد من الأرقام</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <extracomment>The distribution notice in the About window&apos;s Notice frame (a narrow box that scrolls), and the licence text of the Windows installer.</extracomment>
        <translation>لك أن تستخدم Zelk بحرية، وأن تعطيه لمن تشاء كما هو دون أي تعديل. يُقدَّم البرنامج دون أي ضمان من أي نوع، فتحقّق بنفسك من الأرقام التي تهمّك.</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>The maker&apos;s copyright line, centred on two lines of about 145 pixels each. %1 is the year (2026), %2 the maker&apos;s name (Calvenor), which is not translated.</extracomment>
        <translation>‏© %1 %2. جميع&#xa0;الحقوق&#xa0;محفوظة.</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <extracomment>The About window&apos;s title; Zelk is the program&apos;s name.</extracomment>
        <translation>عن Zelk</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About window&apos;s only button, which closes it.</extracomment>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Notice</source>
        <extracomment>Title of the frame around the distribution notice: the legal notice, not a warning.</extracomment>
        <translation>إشعار قانوني</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <extracomment>What screen readers say for the About window&apos;s title &quot;Calvenor Zelk&quot; (maker and program, both names).</extracomment>
        <translation>محوّل الأعداد Calvenor Zelk</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <extracomment>Caption before the version number (as 1.01).</extracomment>
        <translation>الإصدار الحالي:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <extracomment>What screen readers say for the globe picture, which opens the maker&apos;s web site.</extracomment>
        <translation>زيارة موقع Calvenor</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <extracomment>Caption before the link to the maker&apos;s web site.</extracomment>
        <translation>زيارة موقع Calvenor:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <extracomment>What screen readers say for the envelope picture, which writes an e-mail to the maker.</extracomment>
        <translation>إرسال بريد إلكتروني إلى Calvenor</translation>
    </message>
</context>
<context>
    <name>zelk::StatusStrip</name>
    <message>
        <source>Status</source>
        <extracomment>The status strip&apos;s name, as screen readers say it.</extracomment>
        <translation>الحالة</translation>
    </message>
</context>
</TS>
