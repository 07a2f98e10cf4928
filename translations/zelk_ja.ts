<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation>無効な引数</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>型が一致しません</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation>16進数(&amp;H):</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16進数</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <translation>ここに16進数の値を入力してください</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <translation>10進数(&amp;D):</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>10進数</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <translation>ここに10進数の値を入力してください</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <translation>8進数(&amp;O):</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <translation>8進数</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <translation>ここに8進数の値を入力してください</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <translation>2進数(&amp;B):</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>2進数</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <translation>ここに2進数の値を入力してください</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>メニュー(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation>Zelk について(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation>Zelk を終了(&amp;X)</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation>プレフィックス付きでコピー</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation>すべての基数でコピー</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation>予期しないエラーが発生しました。%1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>クリアしました</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation>オーバーフロー - 続行するには CE を押してください</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation>Zelk は自由に使用でき、変更を加えずにそのまま誰にでも渡すことができます。いかなる保証もありません。重要な数値はご自身で確認してください。</translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation>Copyright © 2026 Calvenor. 無断複製・転載を禁じます。</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation>Zelk について</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <translation>Calvenor Zelk 数値変換ツール</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>現在のバージョン:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation>Calvenor の Web サイトを開く</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation>Calvenor の Web サイト:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation>Calvenor にメールを送信</translation>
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
        <translation>ステータス</translation>
    </message>
</context>
</TS>
