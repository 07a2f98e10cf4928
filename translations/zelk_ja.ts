<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <extracomment>Shown after failure number 5 in the unexpected-error message.</extracomment>
        <translation>無効な引数</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>Shown after failure number 6 in the unexpected-error message.</extracomment>
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>Shown after failure number 13 in the unexpected-error message.</extracomment>
        <translation>型が一致しません</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <extracomment>Caption of the hexadecimal field, right-aligned in about 70 pixels of an 8-point narrow font. The letter after &amp; is its access key (Alt+letter); the four captions, CE and Menu need four different ones.</extracomment>
        <translation>16進数(&amp;H):</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <extracomment>The hexadecimal field&apos;s name, as screen readers say it and as Copy All Bases writes it before the number.</extracomment>
        <translation>16進数</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <extracomment>Status-strip hint while the pointer is over the hexadecimal field.</extracomment>
        <translation>ここに16進数の値を入力してください</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <extracomment>Caption of the decimal field; see the hexadecimal caption.</extracomment>
        <translation>10進数(&amp;D):</translation>
    </message>
    <message>
        <source>Decimal</source>
        <extracomment>The decimal field&apos;s name, for screen readers and Copy All Bases.</extracomment>
        <translation>10進数</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <extracomment>Status-strip hint while the pointer is over the decimal field.</extracomment>
        <translation>ここに10進数の値を入力してください</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <extracomment>Caption of the octal (base 8) field; see the hexadecimal caption. The English &quot;Octadecimal&quot; is the program&apos;s own word for octal.</extracomment>
        <translation>8進数(&amp;O):</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <extracomment>The octal field&apos;s name, for screen readers and Copy All Bases.</extracomment>
        <translation>8進数</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <extracomment>Status-strip hint while the pointer is over the octal field.</extracomment>
        <translation>ここに8進数の値を入力してください</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <extracomment>Caption of the binary field; see the hexadecimal caption.</extracomment>
        <translation>2進数(&amp;B):</translation>
    </message>
    <message>
        <source>Binary</source>
        <extracomment>The binary field&apos;s name, for screen readers and Copy All Bases.</extracomment>
        <translation>2進数</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <extracomment>Status-strip hint while the pointer is over the binary field.</extracomment>
        <translation>ここに2進数の値を入力してください</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Status-strip hint while the pointer is over the CE button.</extracomment>
        <translation>クリア</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>The menu bar&apos;s only menu. Its access key must differ from the four captions&apos; and CE&apos;s.</extracomment>
        <translation>メニュー(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <extracomment>Menu entry; Zelk is the program&apos;s name. Its access key must differ from Exit&apos;s.</extracomment>
        <translation>Zelk について(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <extracomment>Menu entry that ends the program.</extracomment>
        <translation>Zelk を終了(&amp;X)</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <extracomment>Context-menu entry of a field: copies its number with the prefix of its base, as 0xFF, 0o377 or 0b11111111.</extracomment>
        <translation>プレフィックス付きでコピー</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <extracomment>Context-menu entry of a field: copies the number in all four bases, a line each, as &quot;Hexadecimal: FF&quot;.</extracomment>
        <translation>すべての基数でコピー</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <extracomment>The message box for a failure other than overflow: %1 is the failure&apos;s number, %2 its description. &quot;occured&quot; is the program&apos;s own spelling.</extracomment>
        <translation>予期しないエラーが発生しました。%1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <extracomment>What screen readers say when CE or Escape has set every field to 0.</extracomment>
        <translation>クリアしました</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <extracomment>Status-strip line while the converter is locked by a value beyond 2147483647; it must fit the window&apos;s width (about 300 pixels). CE is the button&apos;s name, not translated.</extracomment>
        <translation>オーバーフロー - 続行するには CE を押してください</translation>
    </message>
    <message>
        <source>Clears every field</source>
        <extracomment>What screen readers say the CE button does. CE itself is not translated.</extracomment>
        <translation>すべてのフィールドをクリアします</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of what Copy All Bases copies: %1 is a field&apos;s name (Hexadecimal, ...), %2 its number. Put your language&apos;s separator between them.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 is not a hexadecimal digit</source>
        <extracomment>What screen readers say when a key or a paste brings a character the hexadecimal field refuses: %1 is the character (G, x, ...) or the key&apos;s name (Space). Use your language&apos;s usual word for a hexadecimal digit (0-9, A-F).</extracomment>
        <translation>%1 は16進数の数字ではありません</translation>
    </message>
    <message>
        <source>%1 is not a decimal digit</source>
        <extracomment>What screen readers say when the decimal field refuses a character; see the hexadecimal one.</extracomment>
        <translation>%1 は10進数の数字ではありません</translation>
    </message>
    <message>
        <source>%1 is not an octadecimal digit</source>
        <extracomment>What screen readers say when the octal field refuses a character (8, 9, a letter); see the hexadecimal one. &quot;octadecimal&quot; is the program&apos;s own word for octal: use your language&apos;s usual word for an octal digit.</extracomment>
        <translation>%1 は8進数の数字ではありません</translation>
    </message>
    <message>
        <source>%1 is not a binary digit</source>
        <extracomment>What screen readers say when the binary field refuses a character (2 to 9, a letter); see the hexadecimal one.</extracomment>
        <translation>%1 は2進数の数字ではありません</translation>
    </message>
    <message>
        <source>The pasted text has no digits</source>
        <extracomment>What screen readers say when a paste is refused: without its spaces, underscores and prefix (0x, 0o, 0b) nothing is left.</extracomment>
        <translation>貼り付けたテキストに数字がありません</translation>
    </message>
    <message>
        <source>The pasted text has more digits than the field holds</source>
        <extracomment>What screen readers say when a paste is refused: it has more digits than fit in the field (65,536 at most).</extracomment>
        <translation>貼り付けたテキストの桁数がフィールドに入る桁数を超えています</translation>
    </message>
    <message>
        <source>The field holds no more digits</source>
        <extracomment>What screen readers say when a digit is typed into a field that is full (65,536 digits).</extracomment>
        <translation>フィールドにこれ以上数字を入力できません</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <extracomment>The distribution notice in the About window&apos;s Notice frame (a narrow box that scrolls), and the licence text of the Windows installer.</extracomment>
        <translation>Zelk は自由に使用でき、変更を加えずに誰にでも配布できます。いかなる保証もありませんので、重要な数値はご自身で確認してください。</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>The maker&apos;s copyright line, centred on two lines of about 145 pixels each. %1 is the year (2026), %2 the maker&apos;s name (Calvenor), which is not translated.</extracomment>
        <translatorcomment>Same as English: Japanese software writes its copyright line in English, and 無断複製 would forbid the copying that the notice allows.</translatorcomment>
        <translation>Copyright © %1 %2. All rights reserved.</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <extracomment>The About window&apos;s title; Zelk is the program&apos;s name.</extracomment>
        <translation>Zelk について</translation>
    </message>
    <message>
        <source>Notice</source>
        <extracomment>Title of the frame around the distribution notice: the legal notice, not a warning.</extracomment>
        <translation>使用許諾</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <extracomment>What screen readers say for the About window&apos;s title &quot;Calvenor Zelk&quot; (maker and program, both names).</extracomment>
        <translation>Calvenor Zelk 数値変換ツール</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <extracomment>Caption before the version number (as 1.01).</extracomment>
        <translation>現在のバージョン:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <extracomment>What screen readers say for the globe picture, which opens the maker&apos;s web site.</extracomment>
        <translation>Calvenor の Web サイトを開く</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <extracomment>Caption before the link to the maker&apos;s web site.</extracomment>
        <translation>Calvenor の Web サイト:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <extracomment>What screen readers say for the envelope picture, which writes an e-mail to the maker.</extracomment>
        <translation>Calvenor にメールを送信</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About window&apos;s only button, which closes it.</extracomment>
        <translatorcomment>Same as English: Japanese software labels this button OK (as Qt&apos;s Japanese catalogue does).</translatorcomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zelk::StatusStrip</name>
    <message>
        <source>Status</source>
        <extracomment>The status strip&apos;s name, as screen readers say it.</extracomment>
        <translation>ステータス</translation>
    </message>
</context>
</TS>
