// ---------------------
// Interface class
// ---------------------
class TinyInterface {

// output signal functions
   public void  outO() {
   System.out.println(
"O");
   }
}