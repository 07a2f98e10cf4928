<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>zelk::Form1</name>
    <message>
        <source>Invalid argument</source>
        <translation>잘못된 인자</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>오버플로</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>형식이 일치하지 않음</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation>16진수(&amp;H):</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16진수</translation>
    </message>
    <message>
        <source>Enter a hexadecimal amount here</source>
        <translation>여기에 16진수 값을 입력하십시오</translation>
    </message>
    <message>
        <source>&amp;Decimal:</source>
        <translation>10진수(&amp;D):</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>10진수</translation>
    </message>
    <message>
        <source>Enter a decimal amount here</source>
        <translation>여기에 10진수 값을 입력하십시오</translation>
    </message>
    <message>
        <source>&amp;Octadecimal:</source>
        <translation>8진수(&amp;O):</translation>
    </message>
    <message>
        <source>Octadecimal</source>
        <translation>8진수</translation>
    </message>
    <message>
        <source>Enter an octadecimal amount here</source>
        <translation>여기에 8진수 값을 입력하십시오</translation>
    </message>
    <message>
        <source>&amp;Binary:</source>
        <translation>2진수(&amp;B):</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>2진수</translation>
    </message>
    <message>
        <source>Enter a binary amount here</source>
        <translation>여기에 2진수 값을 입력하십시오</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>메뉴(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About Zelk</source>
        <translation>Zelk 정보(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit Zelk</source>
        <translation>Zelk 끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Copy with Prefix</source>
        <translation>접두사와 함께 복사</translation>
    </message>
    <message>
        <source>Copy All Bases</source>
        <translation>모든 진법으로 복사</translation>
    </message>
    <message>
        <source>An unexpected error has occured. %1 - %2</source>
        <translation>예기치 않은 오류가 발생했습니다. %1 - %2</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>지워짐</translation>
    </message>
    <message>
        <source>OVERFLOW - Press CE to continue</source>
        <translation>오버플로 - 계속하려면 CE를 누르십시오</translation>
    </message>
</context>
<context>
    <name>zelk::Form2</name>
    <message>
        <source>Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of any kind: check the numbers that matter to you.</source>
        <translation>Zelk는 자유롭게 사용할 수 있으며, 변경하지 않은 상태로 누구에게나 전달할 수 있습니다. 어떠한 종류의 보증도 제공되지 않으므로 중요한 숫자는 직접 확인하십시오.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Calvenor. All rights reserved.</source>
        <translation>Copyright © 2026 Calvenor. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>About Zelk</source>
        <translation>Zelk 정보</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Calvenor Zelk number converter</source>
        <translation>Calvenor Zelk 숫자 변환기</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website</source>
        <translation>Calvenor 웹사이트 방문</translation>
    </message>
    <message>
        <source>Visit the Calvenor Website:</source>
        <translation>Calvenor 웹사이트 방문:</translation>
    </message>
    <message>
        <source>Mail Calvenor</source>
        <translation>Calvenor에 메일 보내기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>zelk::StatusStrip</name>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
</context>
</TS>
