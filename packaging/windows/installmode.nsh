; The "Choose Users" page (for everyone, or just for me) in the languages whose NSIS files lack
; its texts. A text defined before a language's file is read is the one NSIS takes for it; the
; build inserts each language's macro, where there is one, just before that language.

!macro ZELK_INSTALLMODE_TEXTS TITLE SUBTITLE TOP ALLUSERS CURRENTUSER
    !define MULTIUSER_TEXT_INSTALLMODE_TITLE "${TITLE}"
    !define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "${SUBTITLE}"
    !define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "${TOP}"
    !define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "${ALLUSERS}"
    !define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "${CURRENTUSER}"
!macroend

!macro ZELK_INSTALLMODE_BULGARIAN
    !insertmacro ZELK_INSTALLMODE_TEXTS "Избор на потребители" \
        "Изберете за кои потребители да се инсталира $(^NameDA)." \
        "Изберете дали да инсталирате $(^NameDA) само за себе си или за всички потребители на този компютър. $(^ClickNext)" \
        "Инсталиране за всички потребители на този компютър" \
        "Инсталиране само за мен"
!macroend

!macro ZELK_INSTALLMODE_CATALAN
    !insertmacro ZELK_INSTALLMODE_TEXTS "Selecció d'usuaris" \
        "Trieu per a quins usuaris voleu instal·lar l'aplicació $(^NameDA)." \
        "Trieu si voleu instal·lar l'aplicació $(^NameDA) només per a vós o per a tots els usuaris d'aquest ordinador. $(^ClickNext)" \
        "Instal·la per a tots els usuaris d'aquest ordinador" \
        "Instal·la només per a mi"
!macroend

!macro ZELK_INSTALLMODE_FARSI
    !insertmacro ZELK_INSTALLMODE_TEXTS "انتخاب کاربران" \
        "کاربرانی را که می‌خواهید $(^NameDA) برای آن‌ها نصب شود انتخاب کنید." \
        "انتخاب کنید که $(^NameDA) فقط برای خودتان نصب شود یا برای همهٔ کاربران این کامپیوتر. $(^ClickNext)" \
        "نصب برای همهٔ کاربران این کامپیوتر" \
        "نصب فقط برای من"
!macroend

!macro ZELK_INSTALLMODE_FINNISH
    !insertmacro ZELK_INSTALLMODE_TEXTS "Valitse käyttäjät" \
        "Valitse käyttäjät, joille $(^NameDA) -ohjelma asennetaan." \
        "Valitse, asennetaanko $(^NameDA) -ohjelma vain sinulle vai kaikille tämän tietokoneen käyttäjille. $(^ClickNext)" \
        "Asenna kaikille tämän tietokoneen käyttäjille" \
        "Asenna vain minulle"
!macroend

!macro ZELK_INSTALLMODE_CROATIAN
    !insertmacro ZELK_INSTALLMODE_TEXTS "Odabir korisnika" \
        "Odaberite za koje korisnike želite instalirati program $(^NameDA)." \
        "Odaberite želite li instalirati program $(^NameDA) samo za sebe ili za sve korisnike ovog računala. $(^ClickNext)" \
        "Instaliraj za sve korisnike ovog računala" \
        "Instaliraj samo za mene"
!macroend

!macro ZELK_INSTALLMODE_HUNGARIAN
    !insertmacro ZELK_INSTALLMODE_TEXTS "Felhasználók kiválasztása" \
        "Válassza ki, mely felhasználók számára kívánja telepíteni a(z) $(^NameDA) programot." \
        "Válassza ki, hogy csak saját maga vagy a számítógép összes felhasználója számára kívánja telepíteni a(z) $(^NameDA) programot. $(^ClickNext)" \
        "Telepítés a számítógép összes felhasználója számára" \
        "Telepítés csak számomra"
!macroend

!macro ZELK_INSTALLMODE_KOREAN
    !insertmacro ZELK_INSTALLMODE_TEXTS "사용자 선택" \
        "$(^NameDA)(을)를 설치할 대상 사용자를 선택해 주세요." \
        "$(^NameDA)(을)를 본인만 사용하도록 설치할지, 이 컴퓨터의 모든 사용자가 사용하도록 설치할지 선택해 주세요. $(^ClickNext)" \
        "이 컴퓨터의 모든 사용자용으로 설치" \
        "현재 사용자용으로만 설치"
!macroend

!macro ZELK_INSTALLMODE_LATVIAN
    !insertmacro ZELK_INSTALLMODE_TEXTS "Lietotāju izvēle" \
        "Izvēlieties, kuriem lietotājiem uzstādīt '$(^NameDA)'." \
        "Izvēlieties, vai uzstādīt '$(^NameDA)' tikai sev vai visiem šī datora lietotājiem. $(^ClickNext)" \
        "Uzstādīt visiem šī datora lietotājiem" \
        "Uzstādīt tikai man"
!macroend

!macro ZELK_INSTALLMODE_TURKISH
    !insertmacro ZELK_INSTALLMODE_TEXTS "Kullanıcı seçimi" \
        "$(^NameDA) programını hangi kullanıcılar için kurmak istediğinizi seçiniz." \
        "$(^NameDA) programını yalnızca kendiniz için mi, yoksa bu bilgisayarın tüm kullanıcıları için mi kurmak istediğinizi seçiniz. $(^ClickNext)" \
        "Bu bilgisayarı kullanan herkes için kur" \
        "Yalnızca benim için kur"
!macroend
