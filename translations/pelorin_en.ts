<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Modes</name>
    <message>
        <source>演示</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>10以内加法</source>
        <translation>Adding within 10</translation>
    </message>
    <message>
        <source>10以内减法</source>
        <translation>Taking away within 10</translation>
    </message>
    <message>
        <source>20以内加法</source>
        <translation>Adding within 20</translation>
    </message>
    <message>
        <source>20以内减法</source>
        <translation>Taking away within 20</translation>
    </message>
    <message>
        <source>练难题</source>
        <translation>Tricky Sums</translation>
    </message>
</context>
<context>
    <name>pelorin::ClassList</name>
    <message>
        <source>这个文件太大了，不像是一个班的名单。</source>
        <translation>This file is too large to be a class list.</translation>
    </message>
    <message>
        <source>这个文件不是文字，读不出名字。</source>
        <translation>This file is not text: no names can be read from it.</translation>
    </message>
    <message>
        <source>这一行没有姓名那一栏。</source>
        <translation>This line has no name column.</translation>
    </message>
    <message>
        <source>“%1”在名单里已经出现过。</source>
        <translation>“%1” is already on the list.</translation>
    </message>
</context>
<context>
    <name>pelorin::ClassOverview</name>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>本周练习(分钟)</source>
        <translation>Practice this week (minutes)</translation>
    </message>
    <message>
        <source>本周局数</source>
        <translation>Games this week</translation>
    </message>
    <message>
        <source>10以内加法已熟练</source>
        <translation>Adding within 10: fluent</translation>
    </message>
    <message>
        <source>10以内减法已熟练</source>
        <translation>Subtracting within 10: fluent</translation>
    </message>
    <message>
        <source>20以内加法已熟练</source>
        <translation>Adding within 20: fluent</translation>
    </message>
    <message>
        <source>20以内减法已熟练</source>
        <translation>Subtracting within 20: fluent</translation>
    </message>
    <message>
        <source>最难的题(错/做)</source>
        <translation>Hardest sums (wrong/tried)</translation>
    </message>
    <message>
        <source>全班最难的题</source>
        <translation>The class&apos;s hardest sums</translation>
    </message>
    <message>
        <source>做过</source>
        <translation>Tried</translation>
    </message>
    <message>
        <source>错过</source>
        <translation>Wrong</translation>
    </message>
</context>
<context>
    <name>pelorin::ClassOverviewPage</name>
    <message>
        <source>删除同学</source>
        <translation>Remove a child</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导出全班CSV</source>
        <translation>Export the class as CSV</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>读入名单</source>
        <translation>Read a class list</translation>
    </message>
    <message>
        <source>名单 (*.csv *.txt);;所有文件 (*)</source>
        <translation>Class lists (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>每个同学（这个星期；学会的题按四套题）：</source>
        <translation>Each child (this week; sums learned in each of the four sets):</translation>
    </message>
    <message>
        <source>每个同学</source>
        <translation>Each child</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>本周练习</source>
        <translation>Practice this week</translation>
    </message>
    <message>
        <source>本周局数</source>
        <translation>Games this week</translation>
    </message>
    <message>
        <source>10以内加法</source>
        <translation>Adding within 10</translation>
    </message>
    <message>
        <source>10以内减法</source>
        <translation>Taking away within 10</translation>
    </message>
    <message>
        <source>20以内加法</source>
        <translation>Adding within 20</translation>
    </message>
    <message>
        <source>20以内减法</source>
        <translation>Taking away within 20</translation>
    </message>
    <message>
        <source>最难的题（错/做）</source>
        <translation>Hardest sums (missed/tried)</translation>
    </message>
    <message>
        <source>全班最难的题（最近四个星期）：</source>
        <translation>The sums the class finds hardest (last four weeks):</translation>
    </message>
    <message>
        <source>全班最难的题</source>
        <translation>The sums the class finds hardest</translation>
    </message>
    <message>
        <source>题目</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>错的次数</source>
        <translation>Missed</translation>
    </message>
    <message>
        <source>做过几次</source>
        <translation>Tried</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>添加同学…</source>
        <translation>Add a child…</translation>
    </message>
    <message>
        <source>改名字…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>删除同学…</source>
        <translation>Remove a child…</translation>
    </message>
    <message>
        <source>从文件读入名单…</source>
        <translation>Read a class list from a file…</translation>
    </message>
    <message>
        <source>导出全班CSV…</source>
        <translation>Export the class as CSV…</translation>
    </message>
    <message>
        <source>正在读取全班的记录…</source>
        <translation>Reading the class&apos;s record…</translation>
    </message>
    <message>
        <source>每个同学（%1起的这个星期；学会的题按四套题）：</source>
        <translation>Each child (the week from %1; sums learned in each of the four sets):</translation>
    </message>
    <message>
        <source>M月d日</source>
        <comment>the Monday the week starts</comment>
        <translation>MMM d</translation>
    </message>
    <message>
        <source>%1（%2/%3）</source>
        <translation>%1 (%2/%3)</translation>
    </message>
    <message>
        <source>%1分钟</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>请先在表里选一个同学。</source>
        <translation>Pick a child in the table first.</translation>
    </message>
    <message>
        <source>正在改班级名单…</source>
        <translation>Changing the class list…</translation>
    </message>
    <message>
        <source>添加同学</source>
        <translation>Add a child</translation>
    </message>
    <message>
        <source>新同学的名字：</source>
        <translation>The new child&apos;s name:</translation>
    </message>
    <message>
        <source>“%1”加到班上了。</source>
        <translation>“%1” is in the class now.</translation>
    </message>
    <message>
        <source>改名字</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>“%1”的新名字：</source>
        <translation>The new name for “%1”:</translation>
    </message>
    <message>
        <source>“%1”改名为“%2”了。</source>
        <translation>“%1” is now called “%2”.</translation>
    </message>
    <message>
        <source>要把“%1”从班上删掉吗？

服务器上这个同学的全部练习记录也会一起删掉，不能恢复。各台电脑上自己的记录不受影响。</source>
        <translation>Remove “%1” from the class?

All of this child&apos;s practice record on the server goes too, and cannot be brought back. The record each computer keeps for itself stays.</translation>
    </message>
    <message>
        <source>“%1”和这个同学在服务器上的记录已经删掉了。</source>
        <translation>“%1” and their record on the server are removed.</translation>
    </message>
    <message>
        <source>没能删掉“%1”。</source>
        <translation>Could not remove “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>从名单加了 %n 个同学。</source>
        <translation>
            <numerusform>Added %n child from the list.</numerusform>
            <numerusform>Added %n children from the list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>有 %n 行没有加：</source>
        <translation>
            <numerusform>%n line was not added:</numerusform>
            <numerusform>%n lines were not added:</numerusform>
        </translation>
    </message>
    <message>
        <source>第%1行“%2”：%3</source>
        <translation>Line %1 “%2”: %3</translation>
    </message>
    <message numerus="yes">
        <source>……还有 %n 行。</source>
        <translation>
            <numerusform>…and %n more line.</numerusform>
            <numerusform>…and %n more lines.</numerusform>
        </translation>
    </message>
    <message>
        <source>这个文件太大了，不像是一个班的名单。</source>
        <translation>This file is too large to be a class list.</translation>
    </message>
    <message>
        <source>读不了这个文件：%1</source>
        <translation>This file cannot be read: %1</translation>
    </message>
    <message>
        <source>全班-%1.csv</source>
        <translation>class-%1.csv</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>没有导出：%1 写不进去（%2）。</source>
        <translation>Not exported: %1 could not be written (%2).</translation>
    </message>
</context>
<context>
    <name>pelorin::ClassroomServer</name>
    <message>
        <source>名字不能是空的。</source>
        <translation>The name cannot be empty.</translation>
    </message>
    <message>
        <source>名字里有不能用的字符。</source>
        <translation>The name has characters that cannot be used.</translation>
    </message>
    <message>
        <source>名字最多 20 个字。</source>
        <translation>A name has at most 20 characters.</translation>
    </message>
    <message>
        <source>班上已经有叫“%1”的同学了。</source>
        <translation>The class already has a child called “%1”.</translation>
    </message>
    <message>
        <source>没能把这个名字加到班上。</source>
        <translation>This name could not be added to the class.</translation>
    </message>
    <message>
        <source>没能改这个名字。</source>
        <translation>This name could not be changed.</translation>
    </message>
</context>
<context>
    <name>pelorin::ClassroomStatus</name>
    <message>
        <source>班级服务器不接受这台电脑的账号或密码，记录先留在这台电脑上。请老师检查设置。</source>
        <translation>The class server does not accept this computer&apos;s account or password; the record stays on this computer for now. Please ask the teacher to check the settings.</translation>
    </message>
    <message>
        <source>找不到班级服务器，记录先留在这台电脑上。请老师检查服务器的名字。</source>
        <translation>The class server cannot be found; the record stays on this computer for now. Please ask the teacher to check the server&apos;s name.</translation>
    </message>
    <message>
        <source>现在连不上班级服务器，记录先留在这台电脑上，连上后再送去。</source>
        <translation>The class server cannot be reached just now; the record stays on this computer and is sent once it can be.</translation>
    </message>
    <message>
        <source>班级服务器上没有设置里写的数据库或账号，记录先留在这台电脑上。</source>
        <translation>The class server has no database or account as named in the settings; the record stays on this computer for now.</translation>
    </message>
    <message>
        <source>班级服务器还没有准备好班级记录，记录先留在这台电脑上。</source>
        <translation>The class server has not been set up for the class&apos;s record yet; the record stays on this computer for now.</translation>
    </message>
    <message>
        <source>班级服务器上的数据不是本游戏的，什么也不会写进去，记录先留在这台电脑上。</source>
        <translation>The data on the class server is not this game&apos;s, so nothing is written there; the record stays on this computer for now.</translation>
    </message>
    <message>
        <source>班级服务器上的记录是旧版本的，需要先升级，记录先留在这台电脑上。</source>
        <translation>The record on the class server is from an older version and must be upgraded first; the record stays on this computer for now.</translation>
    </message>
    <message>
        <source>班级服务器上的记录来自更新的版本，这个游戏不会改动它，记录先留在这台电脑上。</source>
        <translation>The record on the class server is from a newer version, which this game leaves alone; the record stays on this computer for now.</translation>
    </message>
    <message>
        <source>这台电脑的账号在班级服务器上没有需要的权限，记录先留在这台电脑上。</source>
        <translation>This computer&apos;s account lacks the rights it needs on the class server; the record stays on this computer for now.</translation>
    </message>
    <message>
        <source>全班的记录只有老师的账号能看，这台电脑用的是教室的账号。</source>
        <translation>Only the teacher&apos;s account can see the whole class&apos;s record; this computer uses the classroom&apos;s account.</translation>
    </message>
    <message>
        <source>班级服务器出了问题，记录先留在这台电脑上。</source>
        <translation>Something went wrong on the class server; the record stays on this computer for now.</translation>
    </message>
</context>
<context>
    <name>pelorin::CommandLine</name>
    <message>
        <source>显示本帮助，然后退出。</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>显示版本号，然后退出。</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>Pelorin 口算打飞机：给小朋友练口算的游戏。飞机带着算式飞过十二座房子，
打出得数就能把飞机打下来。不带选项运行就开始游戏。说明书：man 6 pelorin</source>
        <translation>Pelorin: a game for young children to practise mental arithmetic. Planes fly
over twelve houses, each carrying a sum; type the result to shoot it down.
Run without options to play. The manual: man 6 pelorin</translation>
    </message>
    <message>
        <source>多余的参数“%1”。</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>“pelorin --help”列出可用的选项。</source>
        <translation>&apos;pelorin --help&apos; lists the options.</translation>
    </message>
</context>
<context>
    <name>pelorin::HighScoreWindow</name>
    <message>
        <source>恭喜恭喜!您上榜了。您的大名:</source>
        <translation>You made the top ten! Name:</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>Top Ten</translation>
    </message>
    <message>
        <source>排行榜读取失败。</source>
        <translation>The list could not be read.</translation>
    </message>
    <message>
        <source>保存失败，名字没有记上。</source>
        <translation>Not saved: try again.</translation>
    </message>
    <message>
        <source>排行榜只能看，名字不能保存。</source>
        <translation>This list cannot be changed.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>排行榜文件设成了只读，名字不会保存。</source>
        <translation>The list file is read-only: names are not saved.</translation>
    </message>
    <message>
        <source>刚才有人存了更高的分数，您的分数没能留在排行榜上。</source>
        <translation>Someone just saved a higher score, so yours did not make the top ten.</translation>
    </message>
</context>
<context>
    <name>pelorin::HowToPlayWindow</name>
    <message>
        <source>游戏目的：帮助儿童提高口算能力。</source>
        <translation>What it is for: helping children get quick at sums in their heads.</translation>
    </message>
    <message>
        <source>玩法：在“开始”菜单里选一种玩法。每架飞机带着一道算式飞来，用数字键打出得数。答对了，导弹就飞上去把飞机打下来；答得越早，得分越多，太晚还会扣分。打错一个键就算答错，会丢掉一个小球，一共有五个小球。没人回答的飞机会撞毁一座房子。房子全被撞毁，或者五个小球都丢了，游戏就结束。每答对一题，飞机就飞得更快。每架飞机只能答对一次，新飞机来了要重新打得数；飞机撞了房子以后，要等下一架飞机来了再答。要休息一下，就按Pause键或者选“开始”菜单里的“暂停”，按任意键继续。在“视图”菜单里可以把窗口放大；按F11键全屏，再按一次回到原来的大小。</source>
        <translation>How to play: pick a game from the Play menu. Each plane flies in with a sum: type the answer with the number keys. Get it right and a missile shoots the plane down. The sooner you answer, the more points you score; a very late answer can lose points. A wrong key is a wrong answer and costs one of your five balls. A plane nobody answers crashes into a house. The game ends when every house is gone or all five balls are lost. Each right answer makes the planes a little faster. Each plane takes one right answer: when a new plane comes, type its answer from the start; after a crash, wait for the next plane. To take a break, press the Pause key or choose Pause in the Play menu; press any key to go on. The View menu makes the window bigger; F11 switches full screen on and off.</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>练难题：选“开始”菜单里的“练难题”，练大约15架飞机，题目从孩子自己的记录里挑：先复习到时候该复习的题，再学几道新题，每道新题夹在已经会的题中间。打出的数字显示在飞机下面。练难题输不了：打错了不丢小球，飞机还能接着答；飞机撞了房子，房子会重新立起来。打错了或者飞机撞了房子，整道算式（比如7+8=15）会显示出来，照着把得数打一遍，下一架飞机就来了；这道题过五架以上飞机再考一次。飞机的快慢跟着孩子答题的快慢，不会越飞越快。练难题没有排行榜，练完了会说这一轮答对了几道、学会了几道题、复习了几道，按空格键就再练一轮。</source>
        <translation>Tricky Sums: choose Tricky Sums in the Play menu for about 15 planes of your own sums, picked from your record: first the ones due for review, then a few new ones, each after a sum you already know. The digits you type are shown under the plane. You cannot lose: a wrong key costs no ball and you can still answer the plane, and a house a plane crashes on stands up again. After a wrong key or a crash, the whole sum (such as 7+8=15) is shown: type its answer once as you see it, and the next plane comes; the sum comes back five or more planes later. The planes fly at your own pace and do not speed up. There is no top ten: at the end, a panel says how many you got right, learned and went over, and Space starts another round.</translation>
    </message>
    <message>
        <source>玩家：家里有几个孩子，就在“玩家”菜单里给每个孩子添加名字，再选现在是谁在玩；每个孩子的记录和练难题的题目都是自己的。家长在“管理玩家…”里可以改名、删除孩子，设置练难题。</source>
        <translation>Players: in the Players menu, add each child of the family by name and pick who is playing; each child has their own record and their own tricky sums. In Manage Players…, a parent renames or removes a child and sets their practice.</translation>
    </message>
</context>
<context>
    <name>pelorin::MainWindow</name>
    <message>
        <source>开始</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>练习记录</source>
        <translation>Practice Record</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>Pelorin - %1</source>
        <translation>Pelorin - %1</translation>
    </message>
    <message>
        <source>练难题</source>
        <translation>Tricky Sums</translation>
    </message>
</context>
<context>
    <name>pelorin::ManagePlayersDialog</name>
    <message>
        <source>练习记录现在打不开，没有保存。</source>
        <translation>The practice record cannot be opened right now, so this was not saved.</translation>
    </message>
    <message>
        <source>管理玩家</source>
        <translation>Manage Players</translation>
    </message>
    <message>
        <source>删除玩家</source>
        <translation>Remove Player</translation>
    </message>
    <message>
        <source>改名…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>删除…</source>
        <translation>Remove…</translation>
    </message>
    <message>
        <source>%1 秒内</source>
        <translation>Within %1 s</translation>
    </message>
    <message>
        <source>答对多快算熟练：</source>
        <translation>Known well when right within:</translation>
    </message>
    <message>
        <source>练难题出的题：</source>
        <translation>Hard-sums practice asks:</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>至少要选一种题。</source>
        <translation>Pick at least one kind of sum.</translation>
    </message>
    <message>
        <source>给玩家改名</source>
        <translation>Rename Player</translation>
    </message>
    <message>
        <source>删除玩家“%1”吗？TA 的 %2 局游戏、%3 道题的练习记录也会一起删除，不能恢复。</source>
        <translation>Remove the player “%1”? Their practice record of %2 games and %3 sums will be deleted too, for good.</translation>
    </message>
    <message>
        <source>删除玩家“%1”吗？TA 的练习记录也会一起删除，不能恢复。</source>
        <translation>Remove the player “%1”? Their practice record will be deleted too, for good.</translation>
    </message>
    <message>
        <source>练习记录现在打不开，玩家没有删除。</source>
        <translation>The practice record cannot be opened right now, so the player was not removed.</translation>
    </message>
</context>
<context>
    <name>pelorin::MasteryGrid</name>
    <message>
        <source>已熟练 %1/%2</source>
        <translation>Known well: %1/%2</translation>
    </message>
</context>
<context>
    <name>pelorin::PauseOverlay</name>
    <message>
        <source>暂停</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>按任意键继续</source>
        <translation>Press any key to go on</translation>
    </message>
</context>
<context>
    <name>pelorin::PlayerNameDialog</name>
    <message>
        <source>名字（最多 %1 个字）：</source>
        <translation>Name (up to %1 letters):</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>pelorin::PlayerNames</name>
    <message>
        <source>请写上名字。</source>
        <translation>Please type a name.</translation>
    </message>
    <message>
        <source>名字太长了：最多 %1 个字。</source>
        <translation>That name is too long: %1 letters at most.</translation>
    </message>
    <message>
        <source>已经有叫这个名字的玩家了，请换一个。</source>
        <translation>There is already a player with that name. Please pick another.</translation>
    </message>
</context>
<context>
    <name>pelorin::PlayersMenu</name>
    <message>
        <source>练习记录现在打不开，玩家没有保存。</source>
        <translation>The practice record cannot be opened right now, so the player was not saved.</translation>
    </message>
    <message>
        <source>玩家</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>添加玩家…</source>
        <translation>Add Player…</translation>
    </message>
    <message>
        <source>管理玩家…</source>
        <translation>Manage Players…</translation>
    </message>
    <message>
        <source>没能记下现在是谁在玩，下次打开游戏时要重新选一次玩家。</source>
        <translation>Who is playing could not be remembered: pick the player again next time you start the game.</translation>
    </message>
    <message>
        <source>添加玩家</source>
        <translation>Add Player</translation>
    </message>
    <message>
        <source>管理玩家</source>
        <translation>Manage Players</translation>
    </message>
    <message>
        <source>练习记录现在打不开，玩家暂时不能修改。</source>
        <translation>The practice record cannot be opened right now, so players cannot be changed for the moment.</translation>
    </message>
    <message>
        <source>班上还没有名字，请老师添加。</source>
        <translation>The class has no names yet; please ask the teacher to add them.</translation>
    </message>
    <message>
        <source>正在读取班级名单…</source>
        <translation>Reading the class list…</translation>
    </message>
</context>
<context>
    <name>pelorin::PracticeCharts</name>
    <message>
        <source>读取中…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>最近的%1局，从早到晚</source>
        <translation>The last %1 games, oldest first</translation>
    </message>
    <message>
        <source>（还没有记录）</source>
        <translation> (nothing yet)</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>每局得分</source>
        <translation>Score in each game</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>最近两周每天练习的时间</source>
        <translation>Practice each day, last two weeks</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>M/d</source>
        <translation>M/d</translation>
    </message>
    <message>
        <source>答对的比例（答对的飞机占打完的飞机）</source>
        <translation>Right answers, of planes finished</translation>
    </message>
</context>
<context>
    <name>pelorin::PracticeCsv</name>
    <message>
        <source>局号</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>第几架</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source>起飞时间</source>
        <translation>Took off</translation>
    </message>
    <message>
        <source>题目</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>答案</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>答对用时(毫秒)</source>
        <translation>Time to answer (ms)</translation>
    </message>
    <message>
        <source>撞毁</source>
        <translation>Crashed</translation>
    </message>
    <message>
        <source>错键次数</source>
        <translation>Wrong keys</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>按错的键</source>
        <translation>Keys pressed by mistake</translation>
    </message>
    <message>
        <source>没有导出：这个位置不能建立文件。</source>
        <translation>Not exported: a file cannot be made here.</translation>
    </message>
    <message>
        <source>导出已取消，没有留下文件。</source>
        <translation>Export cancelled; no file was left behind.</translation>
    </message>
    <message>
        <source>没有导出：文件写不进去，可能是磁盘满了。</source>
        <translation>Not exported: the file could not be written. The disk may be full.</translation>
    </message>
    <message>
        <source>没有导出：练习记录读不了。</source>
        <translation>Not exported: the practice record cannot be read.</translation>
    </message>
    <message>
        <source>玩家</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>pelorin::PracticeKeyNames</name>
    <message>
        <source>小键盘 %1</source>
        <translation>Keypad %1</translation>
    </message>
    <message>
        <source>空格键</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>%1 之后按了 %2</source>
        <translation>%2 after %1</translation>
    </message>
</context>
<context>
    <name>pelorin::PracticeMastery</name>
    <message>
        <source>出过 %1 次，错过 %2 次</source>
        <translation>Asked %1 times, missed %2</translation>
    </message>
    <message>
        <source>最近一次：%1</source>
        <translation>Last asked: %1</translation>
    </message>
    <message>
        <source>下次复习：%1</source>
        <translation>Next review: %1</translation>
    </message>
    <message>
        <source>慢</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>已熟练</source>
        <translation>Known well</translation>
    </message>
    <message>
        <source>答对但慢</source>
        <translation>Right but slow</translation>
    </message>
    <message>
        <source>答对了，还在练</source>
        <translation>Right, still practising</translation>
    </message>
    <message>
        <source>练</source>
        <translation>practising</translation>
    </message>
    <message>
        <source>最近答错</source>
        <translation>Missed lately</translation>
    </message>
    <message>
        <source>还没出过</source>
        <translation>Not asked yet</translation>
    </message>
    <message>
        <source>玩家</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>题目</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>答案</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>掌握情况</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>出过几次</source>
        <translation>Asked</translation>
    </message>
    <message>
        <source>错的次数</source>
        <translation>Missed</translation>
    </message>
    <message>
        <source>最近一次</source>
        <translation>Last asked</translation>
    </message>
    <message>
        <source>下次复习</source>
        <translation>Next review</translation>
    </message>
    <message>
        <source>（鼠标停在题目上，看下次复习的日子）</source>
        <translation>(Rest the mouse on a sum to see its next review day.)</translation>
    </message>
    <message>
        <source>每周结束时已熟练的题数（按星期一标日期）</source>
        <translation>Sums known well at the end of each week (dated by its Monday)</translation>
    </message>
    <message>
        <source>题数</source>
        <translation>Sums</translation>
    </message>
    <message>
        <source>M月d日</source>
        <translation>MMM d</translation>
    </message>
</context>
<context>
    <name>pelorin::PracticeMasteryPage</name>
    <message>
        <source>每周已熟练的题数</source>
        <translation>Sums known well each week</translation>
    </message>
    <message>
        <source>导出掌握情况CSV…</source>
        <translation>Export Sums Known CSV…</translation>
    </message>
    <message>
        <source>导出掌握情况CSV</source>
        <translation>Export Sums Known CSV</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>掌握情况-%1.csv</source>
        <translation>sums-known-%1.csv</translation>
    </message>
    <message>
        <source>全家</source>
        <translation>family</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
</context>
<context>
    <name>pelorin::PracticePlayerChooser</name>
    <message>
        <source>玩家</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>玩家：</source>
        <translation>Player:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Everyone</translation>
    </message>
</context>
<context>
    <name>pelorin::PracticeRecordLoader</name>
    <message>
        <source>练习记录用不了：游戏缺少它的一个文件（%1）。游戏照常可以玩，只是不记录。重新安装游戏可以解决。</source>
        <translation>The practice record cannot be used: one of the game&apos;s files is missing (%1). You can play as usual, but nothing is recorded. Installing the game again puts this right.</translation>
    </message>
    <message>
        <source>练习记录</source>
        <translation>Practice Record</translation>
    </message>
</context>
<context>
    <name>pelorin::PracticeRecordWindow</name>
    <message>
        <source>%1分%2秒</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>开了新的一局</source>
        <translation>New game started</translation>
    </message>
    <message>
        <source>关了游戏</source>
        <translation>Game closed</translation>
    </message>
    <message>
        <source>没有玩完</source>
        <translation>Not finished</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>清除记录</source>
        <translation>Clear Record</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>练习记录</source>
        <translation>Practice Record</translation>
    </message>
    <message>
        <source>玩法：</source>
        <translation>Game:</translation>
    </message>
    <message>
        <source>最近30局</source>
        <translation>Last 30 Games</translation>
    </message>
    <message>
        <source>每天练习</source>
        <translation>Each Day</translation>
    </message>
    <message>
        <source>最难的题</source>
        <translation>Hardest Sums</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>用时</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>错键</source>
        <translation>Wrong Keys</translation>
    </message>
    <message>
        <source>撞毁</source>
        <translation>Crashes</translation>
    </message>
    <message>
        <source>答对比例</source>
        <translation>Right %</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>错得最多（错键和撞毁）</source>
        <translation>Missed most (wrong keys and crashes)</translation>
    </message>
    <message>
        <source>题目</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>错的次数</source>
        <translation>Missed</translation>
    </message>
    <message>
        <source>出过几次</source>
        <translation>Asked</translation>
    </message>
    <message>
        <source>答得最慢（用时的中位数）</source>
        <translation>Slowest (middle time)</translation>
    </message>
    <message>
        <source>答对次数</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>导出CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>清除记录…</source>
        <translation>Clear Record…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>这种玩法一共 %1 局、%2 架飞机</source>
        <translation>Games: %1   Planes: %2</translation>
    </message>
    <message>
        <source>M月d日 HH:mm</source>
        <comment>the date and time a game started</comment>
        <translation>MMM d, HH:mm</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>练习记录-%1.csv</source>
        <translation>practice-record-%1.csv</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>要清除全部练习记录吗？

所有玩法的 %1 局、%2 架飞机的记录都会删掉，不能恢复。排行榜不受影响。</source>
        <translation>Clear the whole practice record?

The record of %1 games and %2 planes, in every game, will be deleted for good. The top-ten lists stay as they are.</translation>
    </message>
    <message>
        <source>练习记录已经清除。</source>
        <translation>The practice record has been cleared.</translation>
    </message>
    <message>
        <source>没有清除：练习记录写不进去。</source>
        <translation>Not cleared: the practice record cannot be written.</translation>
    </message>
    <message>
        <source>正在导出练习记录…</source>
        <translation>Exporting the practice record…</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>正在读取练习记录…</source>
        <translation>Reading the practice record…</translation>
    </message>
    <message>
        <source>掌握情况</source>
        <translation>Sums Known</translation>
    </message>
    <message>
        <source>全班</source>
        <translation>Class</translation>
    </message>
</context>
<context>
    <name>pelorin::PracticeRecorder</name>
    <message>
        <source>没有导出：这是游戏自己的文件，请换一个文件名。</source>
        <translation>Not exported: that is one of the game&apos;s own files. Please choose another name.</translation>
    </message>
</context>
<context>
    <name>pelorin::PracticeRoundHost</name>
    <message>
        <source>给家长：练习记录这次用不了（打不开或不能写入），这一轮练的题游戏记不住。记录能用时，练难题会照孩子的记录出题。</source>
        <translation>For parents: the practice record cannot be used this time (it cannot be opened or written), so the game will not remember this round. When the record works again, Tricky Sums picks sums from the child&apos;s record.</translation>
    </message>
    <message>
        <source>练完了！</source>
        <translation>All done!</translation>
    </message>
    <message>
        <source>准备题目…</source>
        <translation>Getting sums ready…</translation>
    </message>
    <message>
        <source>今天学会了 %1，复习了 %2</source>
        <translation>Today you learned %1 and went over %2</translation>
    </message>
    <message numerus="yes">
        <source>%n 道题</source>
        <comment>sums learned today</comment>
        <translation>
            <numerusform>%n sum</numerusform>
            <numerusform>%n sums</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 道</source>
        <comment>sums reviewed today</comment>
        <translation>
            <numerusform>%n sum</numerusform>
            <numerusform>%n sums</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>这一轮答对了 %1 道，一共 %n 道</source>
        <comment>planes of the round</comment>
        <translation>
            <numerusform>This round: %1 right out of %n sum</numerusform>
            <numerusform>This round: %1 right out of %n sums</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>先打错、再答对了 %n 道</source>
        <comment>planes answered after a wrong key</comment>
        <translation>
            <numerusform>Right after a wrong key: %n sum</numerusform>
            <numerusform>Right after a wrong key: %n sums</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 架飞机没来得及答</source>
        <comment>planes that reached the ground</comment>
        <translation>
            <numerusform>%n plane reached a house before an answer</numerusform>
            <numerusform>%n planes reached the houses before an answer</numerusform>
        </translation>
    </message>
    <message>
        <source>按空格键，再练一轮</source>
        <translation>Press Space for another round</translation>
    </message>
    <message>
        <source>这一轮只按这台电脑上的记录出题：%1</source>
        <translation>This round was made from this computer&apos;s record only: %1</translation>
    </message>
</context>
<context>
    <name>pelorin::PracticeStoreStatus</name>
    <message>
        <source>练习记录文件坏了，也没法把它移开，新的练习不会记下：%1</source>
        <translation>The practice record file is damaged and could not be moved aside; new practice will not be recorded: %1</translation>
    </message>
    <message>
        <source>练习记录是新版本的游戏写的，这个版本读不了，也不会改动它：%1</source>
        <translation>The practice record was written by a newer version of the game; this version cannot read it and leaves it as it is: %1</translation>
    </message>
    <message>
        <source>练习记录正被别的程序占用，现在读不了：%1</source>
        <translation>Another program is using the practice record, so it cannot be read now: %1</translation>
    </message>
    <message>
        <source>练习记录的位置上是一个文件夹，不是记录文件：%1</source>
        <translation>There is a folder where the practice record file should be: %1</translation>
    </message>
    <message>
        <source>没有权限读练习记录：%1</source>
        <translation>No permission to read the practice record: %1</translation>
    </message>
    <message>
        <source>最近的记录没有保存：没法在这里建立记录文件：%1</source>
        <translation>Recent practice was not saved: the record file cannot be made here: %1</translation>
    </message>
    <message>
        <source>最近的记录没有保存。</source>
        <translation>Recent practice was not saved.</translation>
    </message>
    <message>
        <source>原来的练习记录文件坏了，已另存为 %1，新的记录从头开始。</source>
        <translation>The old practice record file was damaged; it was kept as %1 and a new record has begun.</translation>
    </message>
    <message>
        <source>练习记录读不了：%1</source>
        <translation>The practice record cannot be read: %1</translation>
    </message>
    <message>
        <source>这个文件不是Pelorin的练习记录，游戏不会改动它：%1</source>
        <translation>This file is not a Pelorin practice record, so the game leaves it alone: %1</translation>
    </message>
    <message>
        <source>练习记录的位置上是一个链接，它指向的不是记录文件，游戏不会在那里建立记录：%1</source>
        <translation>Where the practice record should be, there is a link to something that is not a record file; the game will not make a record there: %1</translation>
    </message>
    <message>
        <source>记录所在的文件夹不能写入。</source>
        <translation>the record&apos;s folder cannot be written to.</translation>
    </message>
    <message>
        <source>练习记录文件设成了只读。</source>
        <translation>the practice record file is read-only.</translation>
    </message>
    <message>
        <source>练习记录是指向别的文件夹的链接，游戏只读不写。</source>
        <translation>the practice record is a link to another folder, so the game only reads it.</translation>
    </message>
    <message>
        <source>最近的记录没有保存：</source>
        <translation>Recent practice was not saved: </translation>
    </message>
    <message>
        <source>练习记录只能看，新的练习不会记下：</source>
        <translation>The practice record can only be looked at; new practice is not recorded: </translation>
    </message>
    <message>
        <source>游戏所在的文件夹不能写入，练习记录改存在 %1。原来的记录还在 %2，这里不显示。</source>
        <translation>The game&apos;s folder cannot be written to, so the practice record is now kept in %1. The old record is still in %2 and is not shown here.</translation>
    </message>
</context>
<context>
    <name>pelorin::RecordWaiting</name>
    <message numerus="yes">
        <source>待发送 %n</source>
        <translation>
            <numerusform>%n waiting to be sent</numerusform>
            <numerusform>%n waiting to be sent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n道题的记录还在这台电脑上，等着送到学校的服务器。连上服务器后会自动送去，不会丢失。</source>
        <translation>
            <numerusform>The record of %n sum is still on this computer, waiting to go to the school&apos;s server. It is sent by itself once the server can be reached, and nothing is lost.</numerusform>
            <numerusform>The record of %n sums is still on this computer, waiting to go to the school&apos;s server. It is sent by itself once the server can be reached, and nothing is lost.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelorin::SettingsMenu</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>设置没能记下来，下次打开游戏时还是原来的设置。</source>
        <translation>The settings could not be saved; next time the game starts with the old ones.</translation>
    </message>
</context>
<context>
    <name>pelorin::SoundOutput</name>
    <message>
        <source>没有声音：找不到声音库 %1。装上它（Debian 软件包 libpulse0）再启动游戏，就有声音了。</source>
        <translation>No sound: the sound library %1 was not found. Install it (Debian package libpulse0) and start the game again to hear the sounds.</translation>
    </message>
</context>
<context>
    <name>pelorin::WindowSizes</name>
    <message>
        <source>标准大小</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>1.5倍大小</source>
        <translation>1.5× Size</translation>
    </message>
    <message>
        <source>2倍大小</source>
        <translation>Double Size</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full Screen</translation>
    </message>
</context>
<context>
    <name>pelorin::WindowZoom</name>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>窗口大小没能记下来，下次打开时还是原来的大小。</source>
        <translation>The window size could not be saved; next time the game opens at the old size.</translation>
    </message>
</context>
</TS>
