<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation>无效的参数</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>类型不匹配</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation>十六进制(&amp;H)：</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <translation>在此输入十六进制数值</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <translation>十进制(&amp;D)：</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>十进制</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <translation>在此输入十进制数值</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <translation>八进制(&amp;O)：</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <translation>八进制</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <translation>在此输入八进制数值</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <translation>二进制(&amp;B)：</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <translation>在此输入二进制数值</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>菜单(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation>关于 Zelk(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation>退出 Zelk(&amp;X)</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation>带前缀复制</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation>复制所有进制</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation>发生意外错误。%1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>已清除</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation>溢出 - 按 CE 继续</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation>Zelk 可免费使用，并可不加修改地转交给任何人。本软件不提供任何形式的担保：请自行核对对您重要的数字。</translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation>版权所有 © 2026 Calvenor。保留所有权利。</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation>关于 Zelk</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <translation>Calvenor Zelk 数字转换器</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation>访问 Calvenor 网站</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation>访问 Calvenor 网站：</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation>发送邮件给 Calvenor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>zelk::StatusStrip</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
</TS>
